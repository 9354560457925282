// The worked examples of keystroke processing: the edit of every key, and the
// screen they leave.
#include <gtest/gtest.h>

#include <vector>

#include "screen_table.h"
#include "typing.h"
#include "utf.h"

namespace talvorn::testing {
namespace {

// Types the keys of each row into an engine made for that row's language and checks the edit after
// every key, then the screen. The tables at the end feed the single test body, so a new example
// needs only a new row. The edits are checked key by key because different edits can leave the
// same screen.
struct Edit {
    // Taken back before the text goes in: the second key of "kh" has {1, U+0916}, which replaces
    // the U+0915 of the first.
    int16_t backspaces;
    std::u16string text;
};

struct Example {
    std::string name;
    std::u16string language;
    std::string keys;
    std::vector<Edit> edits;  // one a key
    std::u16string screen;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Example.
void PrintTo(const Example& example, std::ostream* out) {
    *out << toUtf8(example.language) << " keys \"" << keysText(example.keys) << "\"";
}

// Joins both halves of an edit in one string, so a mismatch is a single failure that shows the
// count and the code points together.
std::string editText(int16_t backspaces, const std::u16string& text) {
    return "(" + std::to_string(backspaces) + ", " + (text.empty() ? "nothing" : codePoints(text)) +
           ")";
}

class WorkedExample : public ::testing::TestWithParam<Example> {};

TEST_P(WorkedExample, EachKeyMakesItsEditAndTheKeysLeaveTheScreen) {
    const Example& example = GetParam();
    // Fatal, since the loop below indexes the edits by key and would run past the end of a shorter
    // list.
    ASSERT_EQ(example.edits.size(), example.keys.size());
    auto engine = makeEngine(example.language);
    Typist typist(
        [&](uint32_t c, bool ctrl, bool alt) { return engine->processKey(c, ctrl, alt); });
    for (size_t i = 0; i < example.keys.size(); ++i) {
        const Edit& expected = example.edits[i];
        // The cast keeps a char above 127 from turning negative where char is signed.
        const EditResult edit = typist.type(uint8_t(example.keys[i]));
        EXPECT_TRUE(edit.handled) << "key " << i + 1 << " '" << example.keys[i] << "'";
        EXPECT_EQ(editText(edit.backspaces, edit.text),
                  editText(expected.backspaces, expected.text))
            << "key " << i + 1 << " '" << example.keys[i] << "'";
    }
    EXPECT_TRUE(typesScreen(
        ScreenCase{example.name, example.language, example.keys, example.screen}, typist.screen()));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Hindi, WorkedExample,
    ::testing::Values(
        Example{"kaa", u"Hindi", "kaa", {{0, u"\u0915"}, {0, u""}, {0, u"\u093E"}}, u"\u0915\u093E"},
        Example{"kh", u"Hindi", "kh", {{0, u"\u0915"}, {1, u"\u0916"}}, u"\u0916"},
        Example{"kt", u"Hindi", "kt", {{0, u"\u0915"}, {0, u"\u094D\u0924"}}, u"\u0915\u094D\u0924"},
        Example{"khaaa", u"Hindi", "khaaa",
                {{0, u"\u0915"}, {1, u"\u0916"}, {0, u""}, {0, u"\u093E"}, {0, u"\u0905"}},
                u"\u0916\u093E\u0905"},
        Example{"chh", u"Hindi", "chh", {{0, u""}, {0, u"\u091A"}, {1, u"\u091B"}}, u"\u091B"},
        Example{"hindI", u"Hindi", "hindI",
                {{0, u"\u0939"}, {0, u"\u093F"}, {0, u"\u0928"}, {1, u"\u0902\u0926"}, {0, u"\u0940"}},
                u"\u0939\u093F\u0902\u0926\u0940"}),
    [](const auto& row) { return row.param.name; });

// Here a consonant arrives with U+0CCD and the vowel takes it off: in "kaa" the first a is {1,
// nothing}, and the second adds U+0CBE.
INSTANTIATE_TEST_SUITE_P(
    Kannada, WorkedExample,
    ::testing::Values(
        Example{"kaa", u"Kannada", "kaa", {{0, u"\u0C95\u0CCD"}, {1, u""}, {0, u"\u0CBE"}}, u"\u0C95\u0CBE"},
        Example{"kta", u"Kannada", "kta", {{0, u"\u0C95\u0CCD"}, {0, u"\u0CA4\u0CCD"}, {1, u""}},
                u"\u0C95\u0CCD\u0CA4"}),
    [](const auto& row) { return row.param.name; });
// clang-format on

}  // namespace
}  // namespace talvorn::testing
