/*
 * Checks the text of the update request, the fields that go into it, and the rule for when a check
 * is due. The field functions turn system values into text that fits a query string, and
 * buildUpdateRequest puts that text between fixed parts. The due rule is separate and works on two
 * 32-bit times in seconds.
 */
#include "update_request.h"

#include <gtest/gtest.h>

#include <climits>

namespace talvorn {
namespace {

TEST(UpdateRequest, WholeRequestIsByteExact) {
    EXPECT_EQ(buildUpdateRequest("update.talvorn.example", "01030206", "3735928559", "1000"),
              "GET /check-update?p=1&s=01030206&l1=3735928559&l2=1000 HTTP/1.1\r\n"
              "Host: update.talvorn.example\r\nConnection: close\r\n\r\n");
}

// A missing value leaves its parameter in place with nothing after the equals sign, unlike a
// serial of zero, which is sent as "0".
TEST(UpdateRequest, UnreadableFieldsStayEmpty) {
    EXPECT_EQ(buildUpdateRequest("h", "0103", volumeSerialField(std::nullopt),
                                 windowsVersionField(std::nullopt)),
              "GET /check-update?p=1&s=0103&l1=&l2= HTTP/1.1\r\nHost: h\r\n"
              "Connection: close\r\n\r\n");
}

TEST(UpdateRequest, SystemVersionKeepsLowByteOfEachCharacter) {
    EXPECT_EQ(systemVersionField(u"0103"
                                 u"0206"),
              "01030206");
    // U+0930 and U+0A31 have the low bytes of '0' and '1'.
    EXPECT_EQ(systemVersionField(u"\u0930\u0A31"), "01");
    EXPECT_EQ(systemVersionField(u""), "");
}

TEST(UpdateRequest, StrangeVersionTextCannotBreakTheRequestLine) {
    // Letters and digits pass unchanged and the rest here becomes a percent sign and two
    // upper-case hex digits. A raw space or CR LF would end the request target or line, and a raw
    // "&" would start another parameter.
    EXPECT_EQ(systemVersionField(u"01 3\r\nX: y&p=2"), "01%203%0D%0AX%3A%20y%26p%3D2");
    EXPECT_EQ(systemVersionField(std::u16string(1, u'\0') + u"\u00FF"), "%00%FF");
}

TEST(UpdateRequest, VolumeSerialIsUnsignedDecimal) {
    EXPECT_EQ(volumeSerialField(0u), "0");
    // Read as signed, this value would come out as -1.
    EXPECT_EQ(volumeSerialField(0xFFFFFFFFu), "4294967295");
}

TEST(UpdateRequest, WindowsVersionJoinsMajorMinorAndProductType) {
    EXPECT_EQ(windowsVersionField(WindowsVersion{10, 0, true}), "1000");
    // The parts are joined without separators, and the flag adds 0 for true and 1 for false: 6, 3,
    // false gives "631".
    EXPECT_EQ(windowsVersionField(WindowsVersion{6, 3, false}), "631");
    EXPECT_EQ(windowsVersionField(WindowsVersion{6, 1, true}), "610");
}

struct DueCase {
    const char* name;
    int32_t now;
    int32_t lastCheckedOn;
    bool due;
};

class UpdateDue : public testing::TestWithParam<DueCase> {};

TEST_P(UpdateDue, SevenDaysApart) {
    EXPECT_EQ(isUpdateCheckDue(GetParam().now, GetParam().lastCheckedOn), GetParam().due);
}

// Seven days are 604800 seconds, and the limit itself counts as due. The two extreme cases need
// more than 32 bits: INT32_MAX - 10 plus 604800 is too large, and so is 0 minus INT32_MIN.
INSTANTIATE_TEST_SUITE_P(
    Cases, UpdateDue,
    testing::Values(DueCase{"ExactlySevenDays", 1800000000, 1800000000 - 604800, true},
                    DueCase{"OneSecondShort", 1800000000, 1800000000 - 604799, false},
                    DueCase{"LongAgo", 1800000000, 0, true},
                    DueCase{"CheckedJustNow", 1800000000, 1800000000, false},
                    DueCase{"LastTimeInTheFuture", 1800000000, 1900000000, false},
                    DueCase{"LastNearMaxDoesNotOverflow", INT32_MAX, INT32_MAX - 10, false},
                    DueCase{"LastAtMinimum", 0, INT32_MIN, true}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace talvorn
