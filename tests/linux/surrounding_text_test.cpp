// How a client counts, told by what it reports; the text before its cursor.
#include "surrounding_text.h"

#include <gtest/gtest.h>

namespace talvorn::desktop {
namespace {

// 𑘎𑘰 (two Modi letters, two units each) and a space.
const std::u16string kModi = u"\U0001160E\U00011630 ";

TEST(SurroundingText, AClientShowsHowItCountsByWhereItsCursorStands) {
    struct Case {
        const char* name;
        SurroundingText report;
        Counting known;
        Counting shown;
    };
    // clang-format off
    const Case cases[] = {
        {"nothing reported",              {},             Counting::Unknown,    Counting::Unknown},
        {"units: beyond the characters",  {kModi, 5, 5},  Counting::Unknown,    Counting::Units},
        {"units: the anchor beyond them", {kModi, 0, 5},  Counting::Unknown,    Counting::Units},
        {"characters: at the end",        {kModi, 3, 3},  Counting::Unknown,    Counting::Characters},
        {"inside: either way",            {kModi, 2, 2},  Counting::Unknown,    Counting::Unknown},
        {"no letter of two units",        {u"ab", 2, 2},  Counting::Unknown,    Counting::Unknown},
        {"units stay",                    {kModi, 3, 3},  Counting::Units,      Counting::Units},
        {"characters give way to units",  {kModi, 5, 5},  Counting::Characters, Counting::Units},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(countingShownBy(c.report, c.known), c.shown) << c.name;
}

TEST(SurroundingText, TheTextBeforeTheCursorIsReadAsTheClientCounts) {
    EXPECT_EQ(textBeforeCursor({kModi, 2, 2}, Counting::Characters), kModi.substr(0, 4));
    EXPECT_EQ(textBeforeCursor({kModi, 2, 2}, Counting::Units), kModi.substr(0, 2));
    EXPECT_EQ(textBeforeCursor({kModi, 2, 2}, Counting::Unknown), kModi.substr(0, 4));
    // A cursor inside a pair, or beyond the text, stands before the whole letter or at
    // the end.
    EXPECT_EQ(textBeforeCursor({kModi, 3, 3}, Counting::Units), kModi.substr(0, 2));
    EXPECT_EQ(textBeforeCursor({kModi, 9, 9}, Counting::Units), kModi);
    EXPECT_EQ(textBeforeCursor({kModi, -1, 0}, Counting::Characters), u"");
}

}  // namespace
}  // namespace talvorn::desktop
