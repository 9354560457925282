/*
 * Reads configuration text a line at a time, turns its digits into numbers, converts between bytes
 * and UTF-16 units, and writes a file in one go. Both number readers share one scan, readNumber,
 * and differ only in how they treat its sign and overflow. A caller repeats readConfigLine until
 * it returns End.
 */
#include "config_text.h"

#include <fstream>
#include <limits>

#include "setting_line_bytes.h"

namespace talvorn {

LineRead readConfigLine(std::istream& in, std::string& line) {
    SettingLineBytes bytes(line, kMaxConfigLineBytes);
    std::streambuf* buffer = in.rdbuf();
    // After the last line eofbit is set, so a further call stops here and returns End again.
    if (buffer == nullptr || !in.good()) return LineRead::End;
    bool anything = false;
    for (;;) {
        // Taking bytes straight from the buffer leaves the stream's state untouched, so eofbit has
        // to be set by hand below.
        const auto next = buffer->sbumpc();
        if (next == std::char_traits<char>::eof()) {
            in.setstate(std::ios::eofbit);
            // A last line without LF still counts: "a\nb" gives "a", "b", End, while "a\n" gives
            // "a", End.
            if (!anything) return LineRead::End;
            break;
        }
        anything = true;
        const char c = std::char_traits<char>::to_char_type(next);
        if (c == '\n') break;
        bytes.add(c);
    }
    return bytes.tooLong() ? LineRead::TooLong : LineRead::Line;
}

bool isAsciiSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool writeWholeFile(const std::filesystem::path& path,
                    const std::function<void(std::ostream&)>& write) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out.is_open()) return false;
    write(out);
    // Flushing first lets an error in writing the buffered bytes show in good().
    out.flush();
    return out.good();
}

namespace {

struct Reading {
    bool negative = false;
    bool hasDigits = false;
    bool overflow = false;
    uint64_t magnitude = 0;
};

Reading readNumber(std::string_view text) {
    Reading reading;
    std::size_t at = 0;
    while (at < text.size() && isAsciiSpace(text[at])) ++at;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        reading.negative = text[at] == '-';
        ++at;
    }
    constexpr uint64_t limit = std::numeric_limits<uint32_t>::max();
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
        reading.hasDigits = true;
        if (reading.overflow) continue;
        // The magnitude is at most 4294967295 before this step, so ten times it plus 9 fits in 64
        // bits. After an overflow the remaining digits are only passed over.
        reading.magnitude = reading.magnitude * 10 + static_cast<uint64_t>(text[at] - '0');
        if (reading.magnitude > limit) reading.overflow = true;
    }
    return reading;
}

}  // namespace

int64_t readLeadingInteger(std::string_view text) {
    const Reading reading = readNumber(text);
    // The limit is the 32-bit one: "5000000000" gives the largest int64_t, not five thousand
    // million. Its negation still fits.
    const int64_t magnitude = reading.overflow ? std::numeric_limits<int64_t>::max()
                                               : static_cast<int64_t>(reading.magnitude);
    return reading.negative ? -magnitude : magnitude;
}

std::optional<uint32_t> readUnsigned32(std::string_view text) {
    const Reading reading = readNumber(text);
    if (!reading.hasDigits || reading.overflow) return std::nullopt;
    const auto value = static_cast<uint32_t>(reading.magnitude);
    // Unsigned subtraction wraps, so "-1" gives 4294967295.
    return reading.negative ? 0u - value : value;
}

std::u16string fromLatin1(std::string_view text) {
    std::u16string result;
    result.reserve(text.size());
    // Without the step through unsigned char, a signed char holding 0xE9 would become 0xFFE9.
    for (const char c : text)
        result.push_back(static_cast<char16_t>(static_cast<unsigned char>(c)));
    return result;
}

std::string toLatin1(std::u16string_view text) {
    std::string result;
    result.reserve(text.size());
    for (const char16_t unit : text) {
        // A CR is written as it is: the reader drops only the one CR before each line end, so
        // a CR inside or at the end of a value reads back unchanged.
        const bool endsLine = unit == u'\n';
        result.push_back(unit <= 0xFF && !endsLine ? static_cast<char>(unit) : '?');
    }
    return result;
}

}  // namespace talvorn
