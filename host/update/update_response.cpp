/*
 * Collects the service's answer up to a limit and extracts the message to show. An answer counts
 * only if it contains the success text; its body is then cut at the first zero byte, decoded from
 * UTF-8 to UTF-16 and limited for display. Malformed bytes become replacement characters, so
 * decoding never fails.
 */
#include "update_response.h"

#include <algorithm>

#include "update_message.h"

namespace talvorn {

namespace {

constexpr char16_t kReplacement = u'\uFFFD';

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Length of the sequence a lead byte starts and the allowed range of its
// second byte (which rules out overlong forms, surrogates and values past
// U+10FFFF); length 0 for a byte that cannot start a sequence.
struct LeadByte {
    int length;
    unsigned char secondMin;
    unsigned char secondMax;
};

LeadByte classifyLead(unsigned char byte) {
    if (byte < 0x80) return {1, 0, 0};
    if (byte >= 0xC2 && byte <= 0xDF) return {2, 0x80, 0xBF};
    if (byte == 0xE0) return {3, 0xA0, 0xBF};
    // Must come before the E1 to EF range, which includes ED and would let encoded surrogates
    // through.
    if (byte == 0xED) return {3, 0x80, 0x9F};
    if (byte >= 0xE1 && byte <= 0xEF) return {3, 0x80, 0xBF};
    if (byte == 0xF0) return {4, 0x90, 0xBF};
    if (byte >= 0xF1 && byte <= 0xF3) return {4, 0x80, 0xBF};
    if (byte == 0xF4) return {4, 0x80, 0x8F};
    return {0, 0, 0};
}

// Values from 0x10000 up become a surrogate pair: U+1F600 leaves 0xF600, which gives D83D and
// DE00.
void appendCodePoint(std::u16string& out, char32_t codePoint) {
    if (codePoint < 0x10000) {
        out += static_cast<char16_t>(codePoint);
        return;
    }
    codePoint -= 0x10000;
    out += static_cast<char16_t>(0xD800 + (codePoint >> 10));
    out += static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF));
}

// Decodes one sequence at text[pos]; returns the bytes consumed. A malformed
// sequence gives one U+FFFD for its longest valid beginning (at least one byte).
std::size_t decodeOne(std::string_view text, std::size_t pos, std::u16string& out) {
    auto lead = static_cast<unsigned char>(text[pos]);
    LeadByte kind = classifyLead(lead);
    if (kind.length == 1) {
        out += static_cast<char16_t>(lead);
        return 1;
    }
    if (kind.length == 0) {
        out += kReplacement;
        return 1;
    }
    // Strips the length marker from the lead byte: the mask is 0x1F for two bytes, 0x0F for three
    // and 0x07 for four.
    char32_t codePoint = lead & (0x7F >> kind.length);
    std::size_t used = 1;
    for (; used < static_cast<std::size_t>(kind.length); ++used) {
        if (pos + used >= text.size()) break;
        auto next = static_cast<unsigned char>(text[pos + used]);
        bool fits =
            used == 1 ? (next >= kind.secondMin && next <= kind.secondMax) : isContinuation(next);
        // The byte that does not fit is not consumed and starts the next sequence: E2 82 41 gives
        // one U+FFFD and then A.
        if (!fits) break;
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    if (used < static_cast<std::size_t>(kind.length)) {
        out += kReplacement;
        return used;
    }
    appendCodePoint(out, codePoint);
    return used;
}

}  // namespace

bool ResponseBuffer::append(std::string_view piece) {
    // The inner minimum keeps the unsigned subtraction from wrapping below zero.
    std::size_t room = limit_ - std::min(limit_, bytes_.size());
    bytes_.append(piece.substr(0, room));
    return !full();
}

std::string_view updateResponseBody(std::string_view response) {
    std::size_t end = response.find("\r\n\r\n");
    // Tried only when the usual blank line is absent. Both patterns are four bytes long, so the
    // same offset skips either.
    if (end == std::string_view::npos) end = response.find("\n\r\n\r");
    if (end == std::string_view::npos) return {};
    return response.substr(end + 4);
}

bool isUpdateResponseSuccess(std::string_view response) {
    return response.find("200 OK") != std::string_view::npos;
}

std::u16string updateMessageText(std::string_view body) {
    // Without a zero byte, find returns npos and the whole body is kept.
    body = body.substr(0, body.find('\0'));
    std::u16string text;
    // Enough for any input, since no sequence yields more UTF-16 units than it has bytes.
    text.reserve(body.size());
    // Ends because decodeOne consumes at least one byte each time.
    for (std::size_t pos = 0; pos < body.size();) pos += decodeOne(body, pos, text);
    return text;
}

std::optional<std::u16string> updateMessageToShow(std::string_view response) {
    if (!isUpdateResponseSuccess(response)) return std::nullopt;
    std::u16string text = limitUpdateMessage(updateMessageText(updateResponseBody(response)));
    // Also reached when the body held nothing but dropped control characters; no empty box is
    // shown.
    if (text.empty()) return std::nullopt;
    return text;
}

}  // namespace talvorn
