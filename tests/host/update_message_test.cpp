// The limits of the update message box: control characters, lines, length.
#include "update_message.h"

#include <gtest/gtest.h>

#include <string>

#include "update_response.h"

namespace talvorn {
namespace {

using namespace std::string_literals;

// Separators go between lines and not after the last, so lines(20) holds 19 breaks and a count of
// zero gives empty text.
std::u16string lines(std::size_t count, std::u16string_view separator = u"\r\n") {
    std::u16string text;
    for (std::size_t line = 1; line <= count; ++line) {
        if (line > 1) text += separator;
        text += u"line " + std::u16string(1, char16_t(u'a' + line % 26));
    }
    return text;
}

// The name becomes part of the test's name, so it must be unique and made of letters and digits.
struct LimitCase {
    const char* name;
    std::u16string text;
    std::u16string shown;
};

class UpdateMessageLimits : public testing::TestWithParam<LimitCase> {};

TEST_P(UpdateMessageLimits, ShowsOnlyWhatFitsTheBox) {
    EXPECT_EQ(limitUpdateMessage(GetParam().text), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UpdateMessageLimits,
    testing::Values(
        LimitCase{"PlainTextIsKept", u"Version 4.1\tis out.\r\nGet it.",
                  u"Version 4.1\tis out.\r\nGet it."},
        LimitCase{"ControlsAreRemoved", u"a\u0000b\u0007c\u001Bd\u007Fe\u0085f\u009Fg"s,
                  u"abcdefg"},
        LimitCase{"TwentyLinesAreKept", lines(20), lines(20)},
        LimitCase{"TheTwentyFirstLineIsCut", lines(25), lines(20) + u"\u2026"},
        LimitCase{"LfAndLoneCrCountAsLineBreaks", lines(21, u"\n"), lines(20, u"\n") + u"\u2026"},
        LimitCase{"LoneCr", lines(22, u"\r"), lines(20, u"\r") + u"\u2026"},
        LimitCase{"TwoThousandCharactersAreKept", std::u16string(2000, u'x'),
                  std::u16string(2000, u'x')},
        LimitCase{"LongerIsCut", std::u16string(5000, u'x'),
                  std::u16string(2000, u'x') + u"\u2026"},
        LimitCase{"DroppedControlsDoNotCount", std::u16string(3000, u'\u0001') + u"ok", u"ok"},
        LimitCase{"APairCountsOnceAndIsNeverSplit",
                  std::u16string(1999, u'x') + u"\U0001160E\U0001160E",
                  std::u16string(1999, u'x') + u"\U0001160E\u2026"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(UpdateMessageLimits, AGarbageAnswerGivesABoxOfBoundedSize) {
    std::string response = "HTTP/1.1 200 OK\r\n\r\n";
    // With the controls removed each line is short, so 20 lines stay far below 2000 characters and
    // the line limit makes the cut: 19 breaks, then the ellipsis.
    for (int line = 0; line < 1000; ++line) response += "\x01\x02 garbage\x1B[2J\n";
    const std::optional<std::u16string> shown = updateMessageToShow(response);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->find_first_of(u"\u0001\u0002\u001B"), std::u16string::npos);
    EXPECT_EQ(std::count(shown->begin(), shown->end(), u'\n'), 19);
    EXPECT_EQ(shown->back(), kUpdateMessageEllipsis);
}

// The body is not empty here, but nothing is left of it after the controls are removed, and that
// counts as no message.
TEST(UpdateMessageLimits, OnlyControlCharactersShowNothing) {
    EXPECT_EQ(updateMessageToShow("HTTP/1.1 200 OK\r\n\r\n\x01\x02\x03"), std::nullopt);
}

}  // namespace
}  // namespace talvorn
