// What the generated help shows for each language beyond its rule tables:
// its script and font, the keys of the syllable on its icon, and a few words
// typed as examples.
#pragma once

#include <string_view>
#include <vector>

#include "rule_store.h"

namespace talvorn::assets {

struct ExampleWord {
    std::string_view keys;
    std::string_view meaning;
};

struct LanguageSamples {
    TextView language;
    std::string_view script;
    std::string_view fontFamily;
    std::string_view iconKeys;
    std::vector<ExampleWord> examples;
    std::vector<std::string_view> notes = {};  // help paragraphs, in HTML
};

// The samples of a registered language; null for any other name.
const LanguageSamples* samplesFor(TextView language);

// Key sequences of common conjuncts, without their vowel; the help keeps those
// that really join through the language's virama.
const std::vector<std::string_view>& conjunctCandidates();

}  // namespace talvorn::assets
