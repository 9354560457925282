#include "cluster_roles.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace talvorn {

namespace {

using R = ClusterRole;

struct RoleRange {
    char32_t first;
    char32_t last;
    ClusterRole role;
};

// Scripts by block, in code point order; every code point not listed is a Base. Only the
// viramas of Devanagari, Bengali, Gujarati, Odia, Telugu and Malayalam link consonants
// (Indic_Conjunct_Break=Linker); there alone are the consonants listed. Elsewhere the virama
// is a sign like the others and each consonant starts a cluster of its own. Extend: the signs
// with a combining class (nukta, viramas, accents) and the joiner; Sign: the other marks.
// clang-format off
constexpr RoleRange kRoles[] = {
    // Combining diacritical marks, used with every script
    {0x0300, 0x034E, R::Extend},    {0x034F, 0x034F, R::Sign},      {0x0350, 0x036F, R::Extend},
    // Devanagari
    {0x0900, 0x0903, R::Sign},      {0x0915, 0x0939, R::Consonant}, {0x093A, 0x093B, R::Sign},
    {0x093C, 0x093C, R::Extend},    {0x093E, 0x094C, R::Sign},      {0x094D, 0x094D, R::Linker},
    {0x094E, 0x094F, R::Sign},      {0x0951, 0x0954, R::Extend},    {0x0955, 0x0957, R::Sign},
    {0x0958, 0x095F, R::Consonant}, {0x0962, 0x0963, R::Sign},      {0x0978, 0x097F, R::Consonant},
    // Bengali (with Assamese ra and wa)
    {0x0981, 0x0983, R::Sign},      {0x0995, 0x09A8, R::Consonant}, {0x09AA, 0x09B0, R::Consonant},
    {0x09B2, 0x09B2, R::Consonant}, {0x09B6, 0x09B9, R::Consonant}, {0x09BC, 0x09BC, R::Extend},
    {0x09BE, 0x09C4, R::Sign},      {0x09C7, 0x09C8, R::Sign},      {0x09CB, 0x09CC, R::Sign},
    {0x09CD, 0x09CD, R::Linker},    {0x09D7, 0x09D7, R::Sign},      {0x09DC, 0x09DD, R::Consonant},
    {0x09DF, 0x09DF, R::Consonant}, {0x09E2, 0x09E3, R::Sign},      {0x09F0, 0x09F1, R::Consonant},
    {0x09FE, 0x09FE, R::Extend},
    // Gurmukhi
    {0x0A01, 0x0A03, R::Sign},      {0x0A3C, 0x0A3C, R::Extend},    {0x0A3E, 0x0A42, R::Sign},
    {0x0A47, 0x0A48, R::Sign},      {0x0A4B, 0x0A4C, R::Sign},      {0x0A4D, 0x0A4D, R::Extend},
    {0x0A51, 0x0A51, R::Sign},      {0x0A70, 0x0A71, R::Sign},      {0x0A75, 0x0A75, R::Sign},
    // Gujarati
    {0x0A81, 0x0A83, R::Sign},      {0x0A95, 0x0AA8, R::Consonant}, {0x0AAA, 0x0AB0, R::Consonant},
    {0x0AB2, 0x0AB3, R::Consonant}, {0x0AB5, 0x0AB9, R::Consonant}, {0x0ABC, 0x0ABC, R::Extend},
    {0x0ABE, 0x0AC5, R::Sign},      {0x0AC7, 0x0AC9, R::Sign},      {0x0ACB, 0x0ACC, R::Sign},
    {0x0ACD, 0x0ACD, R::Linker},    {0x0AE2, 0x0AE3, R::Sign},      {0x0AF9, 0x0AF9, R::Consonant},
    {0x0AFA, 0x0AFF, R::Sign},
    // Odia (with wa)
    {0x0B01, 0x0B03, R::Sign},      {0x0B15, 0x0B28, R::Consonant}, {0x0B2A, 0x0B30, R::Consonant},
    {0x0B32, 0x0B33, R::Consonant}, {0x0B35, 0x0B39, R::Consonant}, {0x0B3C, 0x0B3C, R::Extend},
    {0x0B3E, 0x0B44, R::Sign},      {0x0B47, 0x0B48, R::Sign},      {0x0B4B, 0x0B4C, R::Sign},
    {0x0B4D, 0x0B4D, R::Linker},    {0x0B55, 0x0B57, R::Sign},      {0x0B5C, 0x0B5D, R::Consonant},
    {0x0B5F, 0x0B5F, R::Consonant}, {0x0B62, 0x0B63, R::Sign},      {0x0B71, 0x0B71, R::Consonant},
    // Tamil (the aytham is a letter)
    {0x0B82, 0x0B82, R::Sign},      {0x0BBE, 0x0BC2, R::Sign},      {0x0BC6, 0x0BC8, R::Sign},
    {0x0BCA, 0x0BCC, R::Sign},      {0x0BCD, 0x0BCD, R::Extend},    {0x0BD7, 0x0BD7, R::Sign},
    // Telugu
    {0x0C00, 0x0C04, R::Sign},      {0x0C15, 0x0C28, R::Consonant}, {0x0C2A, 0x0C39, R::Consonant},
    {0x0C3C, 0x0C3C, R::Extend},    {0x0C3E, 0x0C44, R::Sign},      {0x0C46, 0x0C48, R::Sign},
    {0x0C4A, 0x0C4C, R::Sign},      {0x0C4D, 0x0C4D, R::Linker},    {0x0C55, 0x0C56, R::Extend},
    {0x0C58, 0x0C5A, R::Consonant}, {0x0C62, 0x0C63, R::Sign},
    // Kannada
    {0x0C81, 0x0C83, R::Sign},      {0x0CBC, 0x0CBC, R::Extend},    {0x0CBE, 0x0CC4, R::Sign},
    {0x0CC6, 0x0CC8, R::Sign},      {0x0CCA, 0x0CCC, R::Sign},      {0x0CCD, 0x0CCD, R::Extend},
    {0x0CD5, 0x0CD6, R::Sign},      {0x0CE2, 0x0CE3, R::Sign},      {0x0CF3, 0x0CF3, R::Sign},
    // Malayalam (chillus are letters; the two other viramas do not link)
    {0x0D00, 0x0D03, R::Sign},      {0x0D15, 0x0D3A, R::Consonant}, {0x0D3B, 0x0D3C, R::Extend},
    {0x0D3E, 0x0D44, R::Sign},      {0x0D46, 0x0D48, R::Sign},      {0x0D4A, 0x0D4C, R::Sign},
    {0x0D4D, 0x0D4D, R::Linker},    {0x0D4E, 0x0D4E, R::Prepend},   {0x0D57, 0x0D57, R::Sign},
    {0x0D62, 0x0D63, R::Sign},
    // Vedic extensions: tone and accent signs
    {0x1CD0, 0x1CD2, R::Extend},    {0x1CD4, 0x1CE0, R::Extend},    {0x1CE1, 0x1CE1, R::Sign},
    {0x1CE2, 0x1CE8, R::Extend},    {0x1CED, 0x1CED, R::Extend},    {0x1CF4, 0x1CF4, R::Extend},
    {0x1CF7, 0x1CF7, R::Sign},      {0x1CF8, 0x1CF9, R::Extend},
    // Joiners
    {0x200C, 0x200C, R::Sign},      {0x200D, 0x200D, R::Extend},
    // Devanagari extended: combining digits and letters for Vedic accents
    {0xA8E0, 0xA8F1, R::Extend},    {0xA8FF, 0xA8FF, R::Sign},
    // Meetei Mayek extensions and Meetei Mayek
    {0xAAEB, 0xAAEF, R::Sign},      {0xAAF5, 0xAAF5, R::Sign},      {0xAAF6, 0xAAF6, R::Extend},
    {0xABE3, 0xABEA, R::Sign},      {0xABEC, 0xABEC, R::Sign},      {0xABED, 0xABED, R::Extend},
    // Variation selectors
    {0xFE00, 0xFE0F, R::Sign},
    // Modi
    {0x11630, 0x1163E, R::Sign},    {0x1163F, 0x1163F, R::Extend},  {0x11640, 0x11640, R::Sign},
};
// clang-format on

constexpr bool inOrder() {
    for (std::size_t i = 0; i < std::size(kRoles); ++i) {
        if (kRoles[i].first > kRoles[i].last) return false;
        if (i > 0 && kRoles[i - 1].last >= kRoles[i].first) return false;
    }
    return true;
}
static_assert(inOrder(), "the rows are sorted and do not overlap");

}  // namespace

ClusterRole clusterRoleOf(char32_t c) {
    const auto* row = std::upper_bound(
        std::begin(kRoles), std::end(kRoles), c,
        [](char32_t value, const RoleRange& range) { return value < range.first; });
    if (row == std::begin(kRoles)) return ClusterRole::Base;
    --row;
    return c <= row->last ? row->role : ClusterRole::Base;
}

}  // namespace talvorn
