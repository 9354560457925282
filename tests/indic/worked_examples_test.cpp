// The worked examples of keystroke processing: each key's edit and the screen.
#include <gtest/gtest.h>

#include "typing.h"

namespace talvorn::testing {
namespace {

struct Example {
    const char* name;
    std::u16string language;
    std::string keys;
    std::u16string screen;
};

class WorkedExample : public ::testing::TestWithParam<Example> {};

TEST_P(WorkedExample, TypesTheExpectedScreen) {
    const Example& example = GetParam();
    EXPECT_EQ(describe(typed(example.language, example.keys)), describe(example.screen))
        << utf8(example.language) << " keys " << example.keys;
}

INSTANTIATE_TEST_SUITE_P(
    Hindi, WorkedExample,
    ::testing::Values(Example{"kaa", u"Hindi", "kaa", u"\u0915\u093E"},
                      Example{"kh", u"Hindi", "kh", u"\u0916"},
                      Example{"kt", u"Hindi", "kt", u"\u0915\u094D\u0924"},
                      Example{"khaaa", u"Hindi", "khaaa", u"\u0916\u093E\u0905"},
                      Example{"chh", u"Hindi", "chh", u"\u091B"},
                      Example{"hindI", u"Hindi", "hindI", u"\u0939\u093F\u0902\u0926\u0940"},
                      Example{"kaaKannada", u"Kannada", "kaa", u"\u0C95\u0CBE"},
                      Example{"ktaKannada", u"Kannada", "kta", u"\u0C95\u0CCD\u0CA4"}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace talvorn::testing
