// The skeleton every language's rules start from, step by step. Each step
// comes in a few variations, named after the script or language that uses
// them; a language's registry row picks one variation for every step.
#pragma once

#include "rule_sink.h"

namespace talvorn {
class RuleStore;
}

namespace talvorn::base {

enum class Virama { Devanagari, Modi, MeeteiMayek, None };
enum class OmSign { Unshifted, Shifted, Tamil, None };
enum class NasalSigns {
    Candrabindu,  // Gujarati, Konkani, Maithili, Marathi, Nepali, Odia, Sanskrit, Sindhi, Telugu
    Bengali,
    Bodo,
    Dogri,
    Hindi,
    Kannada,
    Kashmiri,
    Malayalam,
    Modi,
    Meitei,
    Punjabi,
    Santali,
    Tamil,
    None,
};
enum class VowelSigns {
    Devanagari,
    Bengali,
    Bodo,
    Gujarati,
    Kashmiri,
    Malayalam,
    Modi,
    Meitei,
    Odia,
    Punjabi,
    Santali,
    Sora,
    Tamil,
    Telugu,
};
enum class VocalicLSigns { Devanagari, Gujarati, Malayalam, Telugu, None };
enum class InherentVowel { A, O, Santali, None };
enum class IndependentVowels {
    Devanagari,
    Bengali,
    Bodo,
    Gujarati,
    Kashmiri,
    Malayalam,
    Modi,
    Meitei,
    Odia,
    Punjabi,
    Santali,
    Tamil,
    Telugu,
    None,
};
enum class VocalicRrAndLl { Devanagari, Gujarati, Malayalam, None };
enum class Consonants {
    Devanagari,
    Assamese,
    Bengali,
    Bodo,
    Kashmiri,
    Malayalam,
    Manipuri,
    Modi,
    Meitei,
    Punjabi,
    Santali,
    Sora,
    Tamil,
    Telugu,
};
enum class ConjunctShortcuts { Devanagari, Bengali, Assamese, Gujarati, Modi, Tamil, None };
enum class Digits { Devanagari, Modi, Meitei, Santali, Sora, Tamil };

struct Tables {
    Virama virama;
    OmSign omSign;
    NasalSigns nasalSigns;
    VowelSigns vowelSigns;
    VocalicLSigns vocalicLSigns;
    InherentVowel inherentVowel;
    IndependentVowels independentVowels;
    VocalicRrAndLl vocalicRrAndLl;
    bool nukta;
    Consonants consonants;
    ConjunctShortcuts conjunctShortcuts;
    bool literalColon;  // ":-" and "::" type a plain colon
    Digits digits;
};

// The script's virama as the base tables write it, before any shift.
Text viramaOf(Virama virama);

// Adds every step in order: under one key, earlier steps are tried first.
void addBaseScriptRules(RuleStore& store, const Tables& tables, bool digitInEnglish);

}  // namespace talvorn::base
