// Binding keyboard libraries by their 17 exports: the real TalvornIndic library, libraries
// with one fault each, and the built-in keyboard.
#include "ime_keyboard.h"

#include <gtest/gtest.h>

#include "counting_loader.h"

namespace talvorn {
namespace {

using testing::CountingLoader;
using testing::fixturePath;

// Binds libraries through a CountingLoader, so each test can check both the answers of the
// keyboard and whether its library was released. The helper bound() returns null when the library
// is refused, and the refused keyboard is destroyed on the way out. Typing tests feed keys to
// process() and apply the returned edits to a string, as an application would. The loader is
// declared before the keyboard in each test because releasing the library still touches the
// loader's counter.
std::unique_ptr<ImeKeyboard> bound(LibraryLoader& loader, const std::filesystem::path& file) {
    auto keyboard = std::make_unique<ImeKeyboard>();
    if (!keyboard->load(loader.load(file))) return nullptr;
    return keyboard;
}

// The text after typing keys into an empty field: every edit applied, every key that the
// keyboard does not handle typed as itself.
std::u16string typeInto(Keyboard& keyboard, std::string_view keys) {
    std::u16string screen;
    for (const char key : keys) {
        KeyOutput output;
        keyboard.process(static_cast<uint32_t>(key), false, false, output);
        if (!output.handled()) {
            screen.push_back(static_cast<char16_t>(key));
            continue;
        }
        // Deletion comes before insertion, since an edit replaces the end of the text. The minimum
        // keeps an edit with more backspaces than text, such as 5 on 2 units, from wrapping the
        // length; it empties the field instead.
        screen.resize(screen.size() - std::min<std::size_t>(output.backspaces(), screen.size()));
        for (std::size_t i = 0; i < output.length(); ++i) screen.push_back(output.character(i));
    }
    return screen;
}

TEST(ImeKeyboard, BindsTheTalvornIndicLibrary) {
    CountingLoader loader;
    auto keyboard = bound(loader, TALVORN_PLUGIN_PATH);
    ASSERT_NE(keyboard, nullptr);
    EXPECT_EQ(keyboard->maxStrLen(), 350);
    EXPECT_EQ(keyboard->getKBName(), u"Talvorn Indic");
    EXPECT_EQ(keyboard->getKBVersion(), u"4.0.2");
    EXPECT_EQ(keyboard->getSystemVersion(), u"0206");
    const std::u16string languages = keyboard->getLanguages();
    EXPECT_EQ(languages.size(), 185u);
    // Nine units include the comma, so this checks that the first name ends there.
    EXPECT_EQ(languages.substr(0, 9), u"Assamese,");

    keyboard->setLanguage(u"Hindi");
    EXPECT_EQ(keyboard->getLanguage(), u"Hindi");
    EXPECT_EQ(keyboard->getHelpPage(), u"talvornindic-hindi.html");
    const IconSource icon = keyboard->getIcon();
    EXPECT_EQ(icon.resourceId, 1005);
    EXPECT_NE(icon.module, nullptr);

    // Destroying the keyboard must release the library while the loader is still there to be
    // asked.
    keyboard.reset();
    EXPECT_EQ(loader.loaded, 0);
}

TEST(ImeKeyboard, TypesThroughTheLibrary) {
    CountingLoader loader;
    auto keyboard = bound(loader, TALVORN_PLUGIN_PATH);
    ASSERT_NE(keyboard, nullptr);
    keyboard->setLanguage(u"Hindi");
    // Five keys end as five units: the letter ha, the vowel sign i, the anusvara, the letter da
    // and the vowel sign ii.
    EXPECT_EQ(typeInto(*keyboard, "hindI"), u"\u0939\u093F\u0902\u0926\u0940");

    // A Ctrl chord is not transliterated and ends the word.
    KeyOutput output;
    keyboard->process('c', true, false, output);
    EXPECT_FALSE(output.handled());
    EXPECT_EQ(output.length(), 0u);
}

// Names a fixture library and says whether binding it must succeed.
struct FaultCase {
    const char* fixture;
    bool accepted;
};

class KeyboardLibraryFault : public ::testing::TestWithParam<FaultCase> {};

TEST_P(KeyboardLibraryFault, IsRejectedAndReleased) {
    CountingLoader loader;
    auto keyboard = bound(loader, fixturePath(GetParam().fixture));
    EXPECT_EQ(keyboard != nullptr, GetParam().accepted);
    // An accepted library is still held by the keyboard in this scope, so the count is 1; a
    // refused one must already be gone.
    EXPECT_EQ(loader.loaded, GetParam().accepted ? 1 : 0);
}

// The complete fixture is the control: it shows that the others are refused for their fault and
// not because fixtures fail to load. The last argument names each test after its fixture.
INSTANTIATE_TEST_SUITE_P(Fixtures, KeyboardLibraryFault,
                         ::testing::Values(FaultCase{"fixture_complete", true},
                                           FaultCase{"fixture_lacks_export", false},
                                           FaultCase{"fixture_no_room", false},
                                           FaultCase{"fixture_huge_buffer", false}),
                         [](const auto& row) { return std::string(row.param.fixture); });

TEST(ImeKeyboard, OverlongAnswersAreReadOnlyWithinTheirRecordAndBuffer) {
    CountingLoader loader;
    auto keyboard = bound(loader, fixturePath("fixture_overlong"));
    ASSERT_NE(keyboard, nullptr);
    KeyOutput output;
    keyboard->process('a', false, false, output);
    EXPECT_TRUE(output.handled());
    // The length and the backspaces arrive cut to the host's limits, so code that reads the record
    // can loop up to them.
    EXPECT_EQ(output.units[2], kMaxEditCharacters);
    EXPECT_EQ(output.backspaces(), kMaxEditBackspaces);
    // The name fills the whole 16-unit buffer without a terminator: read up to its end.
    EXPECT_EQ(keyboard->getKBName(), u"Fixture Keyboard");
}

// A null library is refused without a crash, and a keyboard that was never bound still answers
// with an empty name.
TEST(ImeKeyboard, UnboundKeyboardRejectsAnEmptyLibrary) {
    ImeKeyboard keyboard;
    EXPECT_FALSE(keyboard.load(nullptr));
    EXPECT_EQ(keyboard.getKBName(), u"");
}

TEST(BuiltInKeyboard, LeavesTypingUntouched) {
    Keyboard english;
    KeyOutput output;
    // The record starts as a handled edit with 5 backspaces and 3 characters, so the zeros below
    // prove that process() clears it and does not merely leave it alone.
    output.units = {1, 5, 3, 'x', 'y', 'z'};
    english.process('k', false, false, output);
    EXPECT_EQ(output.units[0], 0);
    EXPECT_EQ(output.units[1], 0);
    EXPECT_EQ(output.units[2], 0);
    EXPECT_EQ(english.getKBName(), u"TalvornIME");
    EXPECT_EQ(english.getLanguages(), u"English");
    EXPECT_EQ(english.getHelpImage(), u"talvornime-english.gif");
    EXPECT_EQ(english.getKBVersion(), u"");
    EXPECT_EQ(english.getIcon().resourceId, 138);
    EXPECT_EQ(english.getIcon().module, nullptr);
}

}  // namespace
}  // namespace talvorn
