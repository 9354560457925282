/*
 * Normalises UTF-16 text in four passes over one buffer of code points: decode takes composites
 * apart, reorder sorts the marks, compose joins pairs again, and encode writes UTF-16. The order
 * of the passes matters, because sorting must see the marks hidden inside composites, and
 * composing relies on sorted marks to tell when one blocks another. Two tables drive all of it,
 * and isStableStarter reads the same two, so its answer about where text may be cut agrees with
 * what normalize does. Code points in neither table pass through unchanged.
 */
#include "normalized_text.h"

#include <algorithm>

namespace talvorn {

namespace {

// The combining classes and canonical decompositions of the Indic blocks,
// Vedic extensions, Meetei Mayek, Ol Chiki, Sora Sompeng and Modi, as the
// Unicode Character Database gives them. A test holds them against a
// reference normaliser code point by code point.
struct ClassRange {
    char32_t first;
    char32_t last;
    uint8_t combiningClass;
};

enum Recomposition : bool { Excluded = false, Composes = true };

struct Decomposition {
    char32_t composite;
    char32_t first;
    char32_t second;
    Recomposition recomposition;  // Excluded: normalised text keeps the two apart
};

// clang-format off
constexpr ClassRange kClasses[] = {
    {0x093C, 0x093C, 7},
    {0x094D, 0x094D, 9},
    {0x0951, 0x0951, 230},
    {0x0952, 0x0952, 220},
    {0x0953, 0x0954, 230},
    {0x09BC, 0x09BC, 7},
    {0x09CD, 0x09CD, 9},
    {0x09FE, 0x09FE, 230},
    {0x0A3C, 0x0A3C, 7},
    {0x0A4D, 0x0A4D, 9},
    {0x0ABC, 0x0ABC, 7},
    {0x0ACD, 0x0ACD, 9},
    {0x0B3C, 0x0B3C, 7},
    {0x0B4D, 0x0B4D, 9},
    {0x0BCD, 0x0BCD, 9},
    {0x0C3C, 0x0C3C, 7},
    {0x0C4D, 0x0C4D, 9},
    {0x0C55, 0x0C55, 84},
    {0x0C56, 0x0C56, 91},
    {0x0CBC, 0x0CBC, 7},
    {0x0CCD, 0x0CCD, 9},
    {0x0D3B, 0x0D3C, 9},
    {0x0D4D, 0x0D4D, 9},
    {0x0DCA, 0x0DCA, 9},
    {0x1CD0, 0x1CD2, 230},
    {0x1CD4, 0x1CD4, 1},
    {0x1CD5, 0x1CD9, 220},
    {0x1CDA, 0x1CDB, 230},
    {0x1CDC, 0x1CDF, 220},
    {0x1CE0, 0x1CE0, 230},
    {0x1CE2, 0x1CE8, 1},
    {0x1CED, 0x1CED, 220},
    {0x1CF4, 0x1CF4, 230},
    {0x1CF8, 0x1CF9, 230},
    {0xA8E0, 0xA8F1, 230},
    {0xABED, 0xABED, 9},
    {0x1163F, 0x1163F, 9},
};
// Must stay sorted by composite, because decompositionOf searches it by halves and would miss an
// entry out of place. The first part of an entry may itself be a composite, as 0x0CCA is in
// 0x0CCB.
constexpr Decomposition kDecompositions[] = {
    {0x0929, 0x0928, 0x093C, Composes},
    {0x0931, 0x0930, 0x093C, Composes},
    {0x0934, 0x0933, 0x093C, Composes},
    {0x0958, 0x0915, 0x093C, Excluded},
    {0x0959, 0x0916, 0x093C, Excluded},
    {0x095A, 0x0917, 0x093C, Excluded},
    {0x095B, 0x091C, 0x093C, Excluded},
    {0x095C, 0x0921, 0x093C, Excluded},
    {0x095D, 0x0922, 0x093C, Excluded},
    {0x095E, 0x092B, 0x093C, Excluded},
    {0x095F, 0x092F, 0x093C, Excluded},
    {0x09CB, 0x09C7, 0x09BE, Composes},
    {0x09CC, 0x09C7, 0x09D7, Composes},
    {0x09DC, 0x09A1, 0x09BC, Excluded},
    {0x09DD, 0x09A2, 0x09BC, Excluded},
    {0x09DF, 0x09AF, 0x09BC, Excluded},
    {0x0A33, 0x0A32, 0x0A3C, Excluded},
    {0x0A36, 0x0A38, 0x0A3C, Excluded},
    {0x0A59, 0x0A16, 0x0A3C, Excluded},
    {0x0A5A, 0x0A17, 0x0A3C, Excluded},
    {0x0A5B, 0x0A1C, 0x0A3C, Excluded},
    {0x0A5E, 0x0A2B, 0x0A3C, Excluded},
    {0x0B48, 0x0B47, 0x0B56, Composes},
    {0x0B4B, 0x0B47, 0x0B3E, Composes},
    {0x0B4C, 0x0B47, 0x0B57, Composes},
    {0x0B5C, 0x0B21, 0x0B3C, Excluded},
    {0x0B5D, 0x0B22, 0x0B3C, Excluded},
    {0x0B94, 0x0B92, 0x0BD7, Composes},
    {0x0BCA, 0x0BC6, 0x0BBE, Composes},
    {0x0BCB, 0x0BC7, 0x0BBE, Composes},
    {0x0BCC, 0x0BC6, 0x0BD7, Composes},
    {0x0C48, 0x0C46, 0x0C56, Composes},
    {0x0CC0, 0x0CBF, 0x0CD5, Composes},
    {0x0CC7, 0x0CC6, 0x0CD5, Composes},
    {0x0CC8, 0x0CC6, 0x0CD6, Composes},
    {0x0CCA, 0x0CC6, 0x0CC2, Composes},
    {0x0CCB, 0x0CCA, 0x0CD5, Composes},
    {0x0D4A, 0x0D46, 0x0D3E, Composes},
    {0x0D4B, 0x0D47, 0x0D3E, Composes},
    {0x0D4C, 0x0D46, 0x0D57, Composes},
    {0x0DDA, 0x0DD9, 0x0DCA, Composes},
    {0x0DDC, 0x0DD9, 0x0DCF, Composes},
    {0x0DDD, 0x0DDC, 0x0DCA, Composes},
    {0x0DDE, 0x0DD9, 0x0DDF, Composes},
};
// clang-format on

const Decomposition* decompositionOf(char32_t codePoint) {
    // lower_bound stops at the first composite not below the code point, so the match still has to
    // be checked: 0x0930 stops at the entry for 0x0931 and yields null.
    auto found =
        std::lower_bound(std::begin(kDecompositions), std::end(kDecompositions), codePoint,
                         [](const Decomposition& d, char32_t c) { return d.composite < c; });
    return found != std::end(kDecompositions) && found->composite == codePoint ? &*found : nullptr;
}

// The composite Unicode forms from the pair, or 0.
char32_t composed(char32_t first, char32_t second) {
    // The table is ordered by composite, not by pair, so this is a plain scan. Excluded entries
    // are passed over: 0x0928 + 0x093C gives 0x0929, but 0x0915 + 0x093C gives 0 and stays two
    // code points.
    for (const Decomposition& d : kDecompositions)
        if (d.first == first && d.second == second && d.recomposition == Composes)
            return d.composite;
    return 0;
}

void appendDecomposed(char32_t codePoint, std::u32string& out) {
    // Recursion reaches composites inside composites: 0x0CCB gives 0x0CCA and 0x0CD5, and 0x0CCA
    // in turn gives 0x0CC6 and 0x0CC2, so three code points are appended.
    if (const Decomposition* d = decompositionOf(codePoint)) {
        appendDecomposed(d->first, out);
        appendDecomposed(d->second, out);
    } else {
        out.push_back(codePoint);
    }
}

void decode(TextView text, std::u32string& out) {
    out.clear();
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t unit = text[i];
        // A high surrogate is joined only with a low one right after it, which ++i then consumes:
        // D805 DE3F becomes 0x10000 + 0x1400 + 0x23F = 0x1163F. An unpaired surrogate stays as it
        // is, and encode writes it back unchanged.
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            unit = 0x10000 + ((unit - 0xD800) << 10) + (text[++i] - 0xDC00);
        }
        appendDecomposed(unit, out);
    }
}

// Marks of a run between two starters stand in ascending class order; marks of
// equal class keep their order.
void reorder(std::u32string& codePoints) {
    for (size_t i = 1; i < codePoints.size(); ++i) {
        const uint8_t cls = combiningClass(codePoints[i]);
        if (cls == 0) continue;
        // An insertion sort whose strict comparison leaves marks of equal class in order. It
        // cannot carry a mark past a starter, since class 0 is never greater than cls. For example
        // 0x094D (9) followed by 0x093C (7) is swapped.
        for (size_t j = i; j > 0 && combiningClass(codePoints[j - 1]) > cls; --j)
            std::swap(codePoints[j - 1], codePoints[j]);
    }
}

// A mark joins the last starter unless a mark of the same or a higher class,
// or another starter, stands between them.
void compose(std::u32string& codePoints) {
    if (codePoints.empty()) return;
    size_t starter = 0;
    // 256 is above every class, so when the text opens with a mark, the code point after it is not
    // composed with that mark.
    int lastClass = combiningClass(codePoints[0]) == 0 ? 0 : 256;
    size_t kept = 1;
    for (size_t i = 1; i < codePoints.size(); ++i) {
        const char32_t codePoint = codePoints[i];
        const int cls = combiningClass(codePoint);
        const char32_t composite = lastClass == 256 ? 0 : composed(codePoints[starter], codePoint);
        // lastClass is 0 while nothing kept stands between the starter and this code point, which
        // lets two starters join, as 0x09C7 + 0x09BE does. After a kept mark only a higher class
        // may still join. The continue leaves lastClass alone, so a fresh composite can grow
        // again: 0x0CC6 + 0x0CC2 gives 0x0CCA, then 0x0CD5 makes it 0x0CCB.
        if (composite != 0 && (lastClass < cls || lastClass == 0)) {
            codePoints[starter] = composite;
            continue;
        }
        // kept is the index this code point is about to be written to, so it is noted before the
        // increment. It never passes i, so writing in place overwrites nothing still to be read.
        if (cls == 0) starter = kept;
        lastClass = cls;
        codePoints[kept++] = codePoint;
    }
    codePoints.resize(kept);
}

void encode(const std::u32string& codePoints, Text& out) {
    out.clear();
    for (char32_t c : codePoints) {
        if (c >= 0x10000) {
            out.push_back(char16_t(0xD800 + ((c - 0x10000) >> 10)));
            out.push_back(char16_t(0xDC00 + ((c - 0x10000) & 0x3FF)));
        } else {
            out.push_back(char16_t(c));
        }
    }
}

}  // namespace

uint8_t combiningClass(char32_t codePoint) {
    for (const ClassRange& range : kClasses)
        if (codePoint >= range.first && codePoint <= range.last) return range.combiningClass;
    return 0;
}

bool isStableStarter(char32_t codePoint) {
    // Being a starter is not enough: 0x09BE has class 0 but is the second half of 0x09CB, so a cut
    // before it would keep the two apart. Code points that decompose are refused outright. A lone
    // surrogate unit is in neither table and yields true, so callers working on UTF-16 units must
    // rule surrogates out first.
    if (combiningClass(codePoint) != 0 || decompositionOf(codePoint)) return false;
    return std::none_of(std::begin(kDecompositions), std::end(kDecompositions),
                        [&](const Decomposition& d) { return d.second == codePoint; });
}

void NfcNormalizer::normalize(TextView text, Text& out) {
    decode(text, codePoints_);
    reorder(codePoints_);
    compose(codePoints_);
    encode(codePoints_, out);
}

}  // namespace talvorn
