// The block of rules that the Devanagari languages other than Bodo share,
// with the choices each of them makes in it.
#pragma once

#include "rule_sink.h"

namespace talvorn {

// The context rules that rewrite a typed n or m in front of a consonant.
using NasalSet = void (*)(RuleSink&);
void addAnusvarSet(RuleSink& e);        // the anusvara before every consonant class
void addPanchamaksharSet(RuleSink& e);  // the nasal of the consonant's class
void addNepaliSet(RuleSink& e);
void addMaithiliSet(RuleSink& e);
void addKashmiriAnusvarSet(RuleSink& e);
void addKashmiriPanchamaksharSet(RuleSink& e);
void addNoNasalRules(RuleSink& e);

// A typing-rule setting picks one of two sets; any other text picks none.
NasalSet byTypingRule(TextView typingRule, NasalSet anusvar, NasalSet panchamakshar);

enum class ShortVowels { Typed, None };
enum class NuktaLetters { Devanagari, Kashmiri };

void addDevanagariSharedRules(RuleSink& e, const RuleContext& context, ShortVowels shortVowels,
                              NuktaLetters letters, NasalSet nasals);

}  // namespace talvorn
