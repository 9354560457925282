// Cutting UTF-16 text for the tray menu, the tray tip and the keyboard's edits: a character
// outside the Basic Multilingual Plane (two units) is kept whole or left out whole.
#include "utf16_cut.h"

#include <gtest/gtest.h>

#include <string>

namespace talvorn {
namespace {

struct CutCase {
    const char* name;
    std::u16string text;
    std::size_t limit;
    std::u16string kept;
};

class Utf16Cut : public ::testing::TestWithParam<CutCase> {};

TEST_P(Utf16Cut, KeepsWholeCharacters) {
    EXPECT_EQ(cutUtf16(GetParam().text, GetParam().limit), GetParam().kept);
}

// U+1160E is a Modi letter: D805 DE0E.
INSTANTIATE_TEST_SUITE_P(
    Cases, Utf16Cut,
    ::testing::Values(CutCase{"ShorterThanTheLimit", u"ab", 5, u"ab"},
                      CutCase{"ExactlyTheLimit", u"abc", 3, u"abc"},
                      CutCase{"PlainCut", u"abcd", 2, u"ab"},
                      CutCase{"CutBetweenTheHalvesFallsBeforeThePair", u"a\U0001160E", 2, u"a"},
                      CutCase{"CutAfterAWholePairKeepsIt", u"\U0001160Eb", 2, u"\U0001160E"},
                      CutCase{"NothingFits", u"\U0001160E", 1, u""},
                      CutCase{"ZeroLimit", u"abc", 0, u""}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace talvorn
