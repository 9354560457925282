// Normalisation form C of the text the keyboard types: what dictionaries,
// search engines and most web forms store. The nukta letters that Unicode
// keeps decomposed (क़ is written क + ़) come apart, split vowel signs and
// letter + nukta pairs that Unicode composes come together, and combining
// marks stand in canonical order.
#pragma once

#include <cstdint>
#include <string>

#include "rule_store.h"

namespace talvorn {

// Canonical combining class; 0 for every code point outside the scripts the
// keyboard types, which the tables treat as plain starters.
uint8_t combiningClass(char32_t codePoint);

// True for a code point that neither moves across nor composes with what
// comes before it: text can be normalised in two pieces cut before it.
bool isStableStarter(char32_t codePoint);

class NfcNormalizer {
  public:
    // Replaces out with the normalised form of text; reuses its buffers, so a
    // warm normaliser allocates nothing for text no longer than before.
    void normalize(TextView text, Text& out);

  private:
    std::u32string codePoints_;
};

}  // namespace talvorn
