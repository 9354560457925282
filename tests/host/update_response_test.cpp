/*
 * Checks the way from the raw bytes of an HTTP answer to the text shown to the user. The body is
 * found behind the blank line and decoded from UTF-8 into UTF-16, with replacement characters for
 * broken bytes, and an answer without success or without text shows nothing. Tables cover known
 * answers and byte sequences, and two loops cover random bytes and a wide range of code points.
 * The last tests cover the buffer that collects received pieces up to a limit and tells the caller
 * when to stop.
 */
#include "update_response.h"

#include <gtest/gtest.h>

#include <random>

namespace talvorn {
namespace {

using namespace std::string_literals;

// An expected value of std::nullopt means that no message is shown, which differs from showing an
// empty one.
struct AnswerCase {
    const char* name;
    std::string response;
    std::optional<std::u16string> shown;
};

class UpdateAnswer : public testing::TestWithParam<AnswerCase> {};

TEST_P(UpdateAnswer, ShowsWhatTheServiceSaid) {
    EXPECT_EQ(updateMessageToShow(GetParam().response), GetParam().shown);
}

// Success does not depend on the status line alone: a 404 whose body holds "200 OK" is shown. CR
// LF CR LF is looked for in the whole answer before LF CR LF CR is tried, so the later "Z" wins
// over "Y". The s suffix keeps the bytes after an embedded zero, which would otherwise never reach
// the code under test.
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

// Both separators are four bytes long. Exactly those are skipped, so a further CR LF belongs to
// the body, and without a separator the body is empty.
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

// A sequence that starts correctly but breaks off gives one U+FFFD for all its bytes, as with E0
// A4. Where the second byte is not allowed after the first, as in ED A0 80, or the first can never
// start a character, as C0, each byte is replaced alone.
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

// Any bytes at all: the text is well-formed UTF-16 and never longer than the
// body, and whatever is shown comes from a success answer.
TEST(UpdateResponse, ArbitraryBytesGiveWellFormedText) {
    // The fixed seed repeats the same bytes on each run, so a reported round number can be
    // reproduced.
    std::mt19937 random(20261218);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> length(0, 64);
    // The rounds take turns: no prefix, a success answer with its body started, and the fallback
    // separator without a success status. Random bytes alone would hardly ever reach the decoder.
    const std::string prefixes[] = {"", "HTTP/1.1 200 OK\r\n\r\n", "x\n\r\n\r"};
    for (int round = 0; round < 3000; ++round) {
        std::string response = prefixes[round % 3];
        for (int i = length(random); i > 0; --i) response += static_cast<char>(byte(random));
        std::string_view body = updateResponseBody(response);
        std::u16string text = updateMessageText(body);
        // One to three bytes give one unit and four bytes give a pair, so the text cannot outgrow
        // the body.
        ASSERT_LE(text.size(), body.size());
        // A high surrogate consumes the low one after it, so a low surrogate met at the top of the
        // loop has no partner.
        for (std::size_t i = 0; i < text.size(); ++i) {
            bool high = text[i] >= 0xD800 && text[i] <= 0xDBFF;
            bool low = text[i] >= 0xDC00 && text[i] <= 0xDFFF;
            ASSERT_FALSE(low) << "lone low surrogate in round " << round;
            if (high) {
                ASSERT_LT(i + 1, text.size()) << "lone high surrogate in round " << round;
                ++i;
                ASSERT_TRUE(text[i] >= 0xDC00 && text[i] <= 0xDFFF) << "round " << round;
            }
        }
        if (updateMessageToShow(response)) {
            ASSERT_TRUE(isUpdateResponseSuccess(response));
        }
    }
}

// Every code point survives encoding as UTF-8 and decoding again.
TEST(UpdateResponse, ValidUtf8RoundTrips) {
    // U+0928 takes the three-byte branch: E0 | 0, 80 | 24 and 80 | 28 in hex give E0 A4 A8.
    auto encode = [](char32_t c) {
        std::string out;
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
        return out;
    };
    // Steps through each value below U+3000 and then every 97th, which still reaches the three-
    // and four-byte forms but keeps the loop short.
    for (char32_t c = 1; c <= 0x10FFFF; c += (c < 0x3000 ? 1 : 97)) {
        // Surrogates are not characters and have no valid UTF-8 form.
        if (c >= 0xD800 && c <= 0xDFFF) continue;
        std::u16string expected;
        if (c < 0x10000) {
            expected += static_cast<char16_t>(c);
        } else {
            // U+1F642 less 0x10000 is F642: the upper ten bits give D83D and the lower ten DE42.
            expected += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            expected += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        }
        ASSERT_EQ(updateMessageText(encode(c)), expected) << std::hex << static_cast<unsigned>(c);
    }
}

TEST(ResponseBuffer, KeepsEverythingBelowTheLimit) {
    ResponseBuffer buffer(10);
    EXPECT_TRUE(buffer.append("abc"));
    EXPECT_TRUE(buffer.append("def"));
    EXPECT_EQ(buffer.bytes(), "abcdef");
    EXPECT_FALSE(buffer.full());
}

// The second piece is kept in part: three of its five bytes fill the buffer to 8, and later pieces
// add nothing.
TEST(ResponseBuffer, StopsExactlyAtTheLimit) {
    ResponseBuffer buffer(8);
    EXPECT_TRUE(buffer.append("abcde"));
    EXPECT_FALSE(buffer.append("fghij"));
    EXPECT_EQ(buffer.bytes(), "abcdefgh");
    EXPECT_FALSE(buffer.append("k"));
    EXPECT_EQ(buffer.bytes(), "abcdefgh");
}

// False from append means that no more should be received, not that bytes were lost.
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
    // The call that fills the buffer returns false and is not counted in the loop, hence the 1.
    // The equality also needs the piece size to divide 65536 without remainder.
    EXPECT_EQ(calls + 1, 65536u / kUpdateReceivePiece);
}

}  // namespace
}  // namespace talvorn
