#include "update_response.h"

#include <gtest/gtest.h>

namespace talvorn {
namespace {

using namespace std::string_literals;

struct AnswerCase {
    const char* name;
    std::string response;
    std::optional<std::u16string> shown;
};

class UpdateAnswer : public testing::TestWithParam<AnswerCase> {};

TEST_P(UpdateAnswer, ShowsWhatTheServiceSaid) {
    EXPECT_EQ(updateMessageToShow(GetParam().response), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UpdateAnswer,
    testing::Values(
        AnswerCase{"OkWithBody", "HTTP/1.1 200 OK\r\nA: b\r\n\r\nVersion 4.1 is out.",
                   u"Version 4.1 is out."},
        AnswerCase{"OkWithEmptyBody", "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n", std::nullopt},
        AnswerCase{"NotFoundWithPlainBody", "HTTP/1.1 404 Not Found\r\n\r\nNo such page",
                   std::nullopt},
        AnswerCase{"NotFoundWhoseBodySays200Ok", "HTTP/1.1 404 Not Found\r\n\r\nsee 200 OK",
                   u"see 200 OK"},
        AnswerCase{"HeadersEndWithLfOnly", "HTTP/1.1 200 OK\nA: b\n\nbody", std::nullopt},
        AnswerCase{"LfCrLfCrFallback", "HTTP/1.1 200 OK\n\r\n\rbody", u"body"},
        AnswerCase{"CrLfCrLfWinsOverEarlierFallback", "HTTP/1.1 200 OK\n\r\n\rY\r\n\r\nZ", u"Z"},
        AnswerCase{"BodyEndsAtZeroByte", "HTTP/1.1 200 OK\r\n\r\nab\0cd"s, u"ab"},
        AnswerCase{"BodyStartingWithZeroShowsNothing", "HTTP/1.1 200 OK\r\n\r\n\0cd"s,
                   std::nullopt},
        AnswerCase{"NothingReceived", "", std::nullopt},
        AnswerCase{"ClosedInsideHeaders", "HTTP/1.1 200 OK\r\nA: b", std::nullopt},
        AnswerCase{"MultiLineBodyKeepsItsLines", "HTTP/1.1 200 OK\r\n\r\nl1\r\nl2", u"l1\r\nl2"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(UpdateResponse, BodyStartsFourBytesAfterTheMatch) {
    EXPECT_EQ(updateResponseBody("H\r\n\r\n"), "");
    EXPECT_EQ(updateResponseBody("H\r\n\r\n\r\nx"), "\r\nx");
    EXPECT_EQ(updateResponseBody("H\n\nx"), "");
}

struct TextCase {
    const char* name;
    std::string body;
    std::u16string text;
};

class UpdateMessageBytes : public testing::TestWithParam<TextCase> {};

TEST_P(UpdateMessageBytes, HighBytesAreShownSensibly) {
    EXPECT_EQ(updateMessageText(GetParam().body), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UpdateMessageBytes,
    testing::Values(TextCase{"Ascii", "New version", u"New version"},
                    TextCase{"Utf8Latin", "caf\xC3\xA9", u"caf\u00E9"},
                    TextCase{"Utf8Devanagari", "\xE0\xA4\xA8\xE0\xA4\xAF\xE0\xA4\xBE",
                             u"\u0928\u092F\u093E"},
                    TextCase{"Utf8OutsideBmp", "\xF0\x9F\x99\x82", u"\U0001F642"},
                    TextCase{"LoneLatin1Byte", "caf\xE9!", u"caf\uFFFD!"},
                    TextCase{"LoneContinuation", "a\x80z", u"a\uFFFDz"},
                    TextCase{"Overlong", "\xC0\xAF", u"\uFFFD\uFFFD"},
                    TextCase{"EncodedSurrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
                    TextCase{"BeyondUnicode", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
                    TextCase{"TruncatedAtEnd", "ok\xE0\xA4", u"ok\uFFFD"},
                    TextCase{"TruncatedBeforeAscii", "\xE0\xA4z", u"\uFFFDz"},
                    TextCase{"AllHighBytes", "\xFF\xFE", u"\uFFFD\uFFFD"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(ResponseBuffer, KeepsEverythingBelowTheLimit) {
    ResponseBuffer buffer(10);
    EXPECT_TRUE(buffer.append("abc"));
    EXPECT_TRUE(buffer.append("def"));
    EXPECT_EQ(buffer.bytes(), "abcdef");
    EXPECT_FALSE(buffer.full());
}

TEST(ResponseBuffer, StopsExactlyAtTheLimit) {
    ResponseBuffer buffer(8);
    EXPECT_TRUE(buffer.append("abcde"));
    EXPECT_FALSE(buffer.append("fghij"));
    EXPECT_EQ(buffer.bytes(), "abcdefgh");
    EXPECT_FALSE(buffer.append("k"));
    EXPECT_EQ(buffer.bytes(), "abcdefgh");
}

TEST(ResponseBuffer, PieceThatFillsItExactlyEndsReception) {
    ResponseBuffer buffer(4);
    EXPECT_FALSE(buffer.append("abcd"));
    EXPECT_TRUE(buffer.full());
}

TEST(ResponseBuffer, DefaultLimitIs64KiB) {
    ResponseBuffer buffer;
    std::string piece(kUpdateReceivePiece, 'x');
    std::size_t calls = 0;
    while (buffer.append(piece)) ++calls;
    EXPECT_EQ(buffer.bytes().size(), 65536u);
    EXPECT_EQ(calls + 1, 65536u / kUpdateReceivePiece);
}

}  // namespace
}  // namespace talvorn
