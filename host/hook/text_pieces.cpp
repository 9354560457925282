#include "text_pieces.h"

#include <cstdint>

namespace talvorn {

namespace {

constexpr char32_t kZeroWidthJoiner = 0x200D;
constexpr char32_t kZeroWidthNonJoiner = 0x200C;

bool isHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool isLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}
bool within(char32_t c, char32_t first, char32_t last) {
    return c >= first && c <= last;
}

// The blocks from Devanagari to Malayalam share one layout, 128 code points each.
bool inIndicBlocks(char32_t c) {
    return within(c, 0x0900, 0x0DFF);
}
uint32_t indicOffset(char32_t c) {
    return c & 0x7F;
}

bool isVirama(char32_t c) {
    if (inIndicBlocks(c)) return indicOffset(c) == 0x4D;
    return c == 0x1163F                    // Modi
           || c == 0xAAF6 || c == 0xABED;  // Meetei Mayek
}

bool isConsonant(char32_t c) {
    if (inIndicBlocks(c)) {
        const uint32_t offset = indicOffset(c);
        return within(offset, 0x15, 0x39) || within(offset, 0x58, 0x5F);
    }
    return within(c, 0x1160E, 0x1162F)                                 // Modi
           || within(c, 0xABC0, 0xABDA) || within(c, 0xAAE0, 0xAAEA);  // Meetei Mayek
}

// Signs that belong to the letter before them.
bool isMark(char32_t c) {
    if (inIndicBlocks(c)) {
        const uint32_t offset = indicOffset(c);
        if (within(c, 0x0A70, 0x0A71) || c == 0x0A75) return true;  // Gurmukhi tippi, addak
        return within(offset, 0x00, 0x03) || (within(offset, 0x3A, 0x4F) && offset != 0x3D) ||
               within(offset, 0x51, 0x57) || within(offset, 0x62, 0x63);
    }
    return within(c, 0x0300, 0x036F) || within(c, 0x1AB0, 0x1AFF) || within(c, 0x1DC0, 0x1DFF) ||
           within(c, 0x20D0, 0x20FF) || within(c, 0xFE00, 0xFE0F) || within(c, 0xFE20, 0xFE2F) ||
           within(c, 0x11630, 0x11640)                                // Modi
           || within(c, 0xABE3, 0xABEA) || within(c, 0xABEC, 0xABED)  // Meetei Mayek
           || within(c, 0xAAEB, 0xAAEF) || within(c, 0xAAF5, 0xAAF6);
}

// The code point that ends at `end`, and where it starts.
struct CodePoint {
    char32_t value;
    std::size_t start;
};

CodePoint codePointBefore(std::u16string_view text, std::size_t end) {
    const char16_t last = text[end - 1];
    if (isLowSurrogate(last) && end >= 2 && isHighSurrogate(text[end - 2])) {
        const char32_t value =
            0x10000 + ((char32_t(text[end - 2]) - 0xD800) << 10) + (char32_t(last) - 0xDC00);
        return {value, end - 2};
    }
    return {last, end - 1};
}

// Whether `next` continues the cluster of `previous`.
bool joins(char32_t previous, char32_t next) {
    if (isMark(next) || next == kZeroWidthJoiner || next == kZeroWidthNonJoiner) return true;
    return isConsonant(next) && (isVirama(previous) || previous == kZeroWidthJoiner);
}

}  // namespace

std::size_t pieceStart(std::u16string_view text, std::size_t end, DeletionGranularity granularity) {
    switch (granularity) {
        case DeletionGranularity::Unit:
            return end - 1;
        case DeletionGranularity::Character:
            return codePointBefore(text, end).start;
        case DeletionGranularity::Cluster:
            break;
    }
    CodePoint current = codePointBefore(text, end);
    while (current.start > 0) {
        const CodePoint previous = codePointBefore(text, current.start);
        if (!joins(previous.value, current.value)) break;
        current = previous;
    }
    return current.start;
}

}  // namespace talvorn
