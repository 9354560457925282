// What a code point does in a cluster of the scripts the keyboards type: the roles of Unicode's
// extended grapheme clusters (Grapheme_Cluster_Break and Indic_Conjunct_Break, UAX #29 of
// Unicode 15.1) for the code points that matter here.
#pragma once

#include <cstdint>

namespace talvorn {

enum class ClusterRole : uint8_t {
    Base,       // starts a cluster: letters, digits, punctuation, vowels, dead consonants
    Consonant,  // a base that joins a conjunct after a linker (six scripts only)
    Linker,     // the virama of those six scripts: a consonant after it stays in the cluster
    Extend,     // a sign that stays with the letter before it and keeps a conjunct going
    Sign,       // a sign that stays with the letter before it but ends a conjunct
    Prepend,    // stays with the letter after it (the Malayalam dot reph)
};

ClusterRole clusterRoleOf(char32_t c);

}  // namespace talvorn
