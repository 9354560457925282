/*
 * Finds how much text one Backspace removes: a UTF-16 unit, a code point or a whole cluster. For
 * clusters pieceBefore walks back from the caret and asks joins at each step whether two
 * neighbours belong together; a consonant needs the longer look back of conjunctOpenBefore. Where
 * the answer lies before the given text, TextBefore stands in for it, and the piece can come back
 * open, reaching further than the text shows. Positions given to pieceBefore and clusterBeginsAt
 * must be at least 1.
 */
#include "text_pieces.h"

#include "cluster_roles.h"

namespace talvorn {

namespace {

bool isHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool isLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// The code point that ends at `end`, and where it starts.
struct CodePoint {
    char32_t value;
    std::size_t start;
};

// Needs end to be at least 1. A surrogate without its partner counts as a code point of its own,
// one unit long.
CodePoint codePointBefore(std::u16string_view text, std::size_t end) {
    const char16_t last = text[end - 1];
    if (isLowSurrogate(last) && end >= 2 && isHighSurrogate(text[end - 2])) {
        // For D83D DE00: 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        const char32_t value =
            0x10000 + ((char32_t(text[end - 2]) - 0xD800) << 10) + (char32_t(last) - 0xDC00);
        return {value, end - 2};
    }
    return {last, end - 1};
}

CodePoint codePointAt(std::u16string_view text, std::size_t position) {
    const std::size_t end = position + 1 < text.size() && isHighSurrogate(text[position]) &&
                                    isLowSurrogate(text[position + 1])
                                ? position + 2
                                : position + 1;
    return codePointBefore(text, end);
}

bool staysWithLetterBefore(ClusterRole role) {
    return role == ClusterRole::Extend || role == ClusterRole::Linker || role == ClusterRole::Sign;
}

enum class Joining { No, Yes, Unknown };

// Whether the text before `end` ends in a consonant, then linkers and signs that keep a
// conjunct going, at least one of them a linker (rule GB9c).
Joining conjunctOpenBefore(std::u16string_view text, std::size_t end, TextBefore before) {
    bool linker = false;
    while (end > 0) {
        const CodePoint c = codePointBefore(text, end);
        const ClusterRole role = clusterRoleOf(c.value);
        // The nearest consonant settles it: consonant and linker give Yes, a consonant alone or
        // with only Extend signs after it gives No.
        if (role == ClusterRole::Consonant) return linker ? Joining::Yes : Joining::No;
        if (role == ClusterRole::Linker) {
            linker = true;
        } else if (role != ClusterRole::Extend) {
            return Joining::No;
        }
        end = c.start;
    }
    // The walk reached the start without meeting a consonant, so the answer lies in the text
    // before. After Joining text it is open even without a linker here; after Unknown text only
    // when a linker was seen.
    if (before == TextBefore::Joining) return Joining::Unknown;
    return linker && before == TextBefore::Unknown ? Joining::Unknown : Joining::No;
}

// Whether `next` continues the cluster of the text before it (which ends with `previous`).
Joining joins(std::u16string_view text, CodePoint previous, CodePoint next, TextBefore before) {
    const ClusterRole role = clusterRoleOf(next.value);
    if (staysWithLetterBefore(role)) return Joining::Yes;
    if (clusterRoleOf(previous.value) == ClusterRole::Prepend) return Joining::Yes;
    if (previous.value == u'\r' && next.value == u'\n') return Joining::Yes;
    // The look back ends at next.start, so the consonant being tested is not taken for the one
    // that opens the conjunct.
    if (role == ClusterRole::Consonant) return conjunctOpenBefore(text, next.start, before);
    return Joining::No;
}

bool joinsTextBefore(char32_t first, TextBefore before) {
    switch (before) {
        case TextBefore::Boundary:
            return false;
        case TextBefore::Unknown:
            // With nothing known before it, a sign is taken to belong to an earlier letter, while
            // a consonant is taken to start its own cluster.
            return staysWithLetterBefore(clusterRoleOf(first));
        case TextBefore::Joining:
            return true;
    }
    return true;
}

}  // namespace

Piece pieceBefore(std::u16string_view text, std::size_t end, DeletionGranularity granularity,
                  TextBefore before) {
    switch (granularity) {
        case DeletionGranularity::Unit:
            return {end - 1, false};
        case DeletionGranularity::Character:
            return {codePointBefore(text, end).start, false};
        case DeletionGranularity::Cluster:
            break;
    }
    CodePoint current = codePointBefore(text, end);
    while (current.start > 0) {
        const CodePoint previous = codePointBefore(text, current.start);
        const Joining joined = joins(text, previous, current, before);
        if (joined == Joining::No) return {current.start, false};
        // An open piece makes planDeletion refuse the edit, because a Backspace might take text
        // outside the record.
        if (joined == Joining::Unknown) return {0, true};
        current = previous;
    }
    return {0, joinsTextBefore(current.value, before)};
}

bool clusterBeginsAt(std::u16string_view text, std::size_t position) {
    // The second half of a surrogate pair starts nothing; cutting there would leave a broken
    // character at the front of the record.
    if (isLowSurrogate(text[position]) && isHighSurrogate(text[position - 1])) return false;
    const CodePoint previous = codePointBefore(text, position);
    const CodePoint next = codePointAt(text, position);
    // An Unknown answer is not a beginning either, so the record is cut only where the clusters
    // surely part.
    return joins(text, previous, next, TextBefore::Unknown) == Joining::No;
}

TextBefore textAfter(std::u16string_view text, TextBefore before) {
    // Empty text adds no knowledge: Joining stays, while Boundary falls back to Unknown.
    if (text.empty()) return before == TextBefore::Joining ? before : TextBefore::Unknown;
    if (clusterRoleOf(codePointBefore(text, text.size()).value) == ClusterRole::Prepend) {
        return TextBefore::Joining;
    }
    // An Unknown answer is kept as Joining, the careful choice: a cluster deletion that reaches
    // the start of the next text is then open and refused.
    return conjunctOpenBefore(text, text.size(), before) == Joining::No ? TextBefore::Unknown
                                                                        : TextBefore::Joining;
}

}  // namespace talvorn
