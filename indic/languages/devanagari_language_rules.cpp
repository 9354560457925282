// What each Devanagari language adds of its own on top of the base tables, and
// whether it takes the shared Devanagari block. The groups are small tables of
// letters and signs; every language function lists its groups in order.
#include "devanagari_shared_rules.h"
#include "rule_sets.h"

namespace talvorn {

namespace {

void addAbbreviationSign(RuleSink& e) {
    e.addRule(Symbol, Symbol, u"@", u"\u0970", noShift);
    e.addRule(Symbol, Symbol, u"@-#@@", u"@", noShift);
}

void addModifierApostrophe(RuleSink& e) {
    e.addRule(Sign, Sign, u"'", u"\u02BC", noShift);
    e.addRule(Symbol, Symbol, u"'-", u"'", noShift);
}

void addCandraA(RuleSink& e) {
    e.addRule(Vowel, Vowel, u"A_", u"\u0972", noShift);
}

// The five vowel signs first, then the five independent vowels.
void addKashmiriVowels(RuleSink& e) {
    e.addRule(VowelSign, VowelSign, u"oe", u"\u093A", noShift);
    e.addRule(VowelSign, VowelSign, u"Oe", u"\u093B", noShift);
    e.addRule(VowelSign, VowelSign, u"aU", u"\u094F", noShift);
    e.addRule(VowelSign, VowelSign, u"ue", u"\u0956", noShift);
    e.addRule(VowelSign, VowelSign, u"Ue", u"\u0957", noShift);
    e.addRule(Vowel, Vowel, u"oe", u"\u0973", noShift);
    e.addRule(Vowel, Vowel, u"Oe", u"\u0974", noShift);
    e.addRule(Vowel, Vowel, u"aU", u"\u0975", noShift);
    e.addRule(Vowel, Vowel, u"ue", u"\u0976", noShift);
    e.addRule(Vowel, Vowel, u"Ue", u"\u0977", noShift);
}

// Udatta, double svarita and anudatta; a trailing "-" types the key itself.
// The accents are signs of the syllable they follow: the word goes on after them.
void addVedicAccents(RuleSink& e) {
    e.addRule(Sign, Sign, u"'", u"\u0951", noShift);
    e.addRule(Sign, Sign, u"''#\"", u"\U00001CDA", noShift);
    e.addRule(Sign, Sign, u"_", u"\u0952", noShift);
    e.addRule(Symbol, Symbol, u"\"-", u"\"", noShift);
    e.addRule(Symbol, Symbol, u"_-", u"_", noShift);
}

// गॻ जॼ डॾ बॿ; the glottal stop U+097D gets no key.
void addSindhiImplosives(RuleSink& e) {
    e.addRuleList(Consonant, Consonant, u"g_,j_,,D_,b_", u"\u097B", noShift);
}

// Inside a word, the anusvara that n g types is kept in front of ग when a
// vowel follows: the keys are taken back and typed again as M, g, vowel.
void addBodoNasalBeforeG(RuleSink& e) {
    // o is the inherent vowel: ng o keeps the ga (खांग).
    e.addContextRule(u"nga,ngA,ngi,nge,ngu,ngw,ngo", 2, 1000, 1, 1000, 3, {'M', k1, k0});
}

// य, which y and I type as a letter of its own, takes the vowel signs of
// every vowel key after it, as the base tables' ya and Ia take the aa sign
// (फैयो, ये, यु, यि); o, the inherent vowel, adds nothing.
void addBodoYaVowelSigns(RuleSink& e) {
    e.addRule(Vowel, Vowel, u"yA#IA#ya-#Ia-", u"\u092F\u093E", noShift);
    e.addRule(Vowel, Vowel, u"yi#Ii", u"\u092F\u093F", noShift);
    e.addRule(Vowel, Vowel, u"yu#Iu", u"\u092F\u0941", noShift);
    e.addRule(Vowel, Vowel, u"ye#Ie", u"\u092F\u0947", noShift);
    e.addRule(Vowel, Vowel, u"ywi#Iwi#yai#Iai", u"\u092F\u0948", noShift);
    e.addRule(Vowel, Vowel, u"yw#Iw#yw-#Iw-", u"\u092F\u094B", noShift);
    e.addRule(Vowel, Vowel, u"ywo#Iwo#you#Iou", u"\u092F\u094C", noShift);
    e.addRule(Vowel, Vowel, u"yo#Io#yo-#Io-", u"\u092F", noShift);
}

}  // namespace

void addHindiRules(RuleSink& e, const RuleContext& context) {
    addAbbreviationSign(e);
    addDevanagariSharedRules(e, context, ShortVowels::Typed, NuktaLetters::Devanagari,
                             byTypingRule(context.typingRule, addAnusvarSet, addPanchamaksharSet));
}

// Dogri and Sindhi write the anusvara before a consonant, as Hindi does by default.
void addDogriRules(RuleSink& e, const RuleContext& context) {
    addModifierApostrophe(e);
    addAbbreviationSign(e);
    addDevanagariSharedRules(e, context, ShortVowels::Typed, NuktaLetters::Devanagari,
                             addAnusvarSet);
}

void addMaithiliRules(RuleSink& e, const RuleContext& context) {
    addModifierApostrophe(e);
    addAbbreviationSign(e);
    addDevanagariSharedRules(e, context, ShortVowels::Typed, NuktaLetters::Devanagari,
                             addMaithiliSet);
}

void addKonkaniRules(RuleSink& e, const RuleContext& context) {
    addCandraA(e);
    addAbbreviationSign(e);
    addDevanagariSharedRules(e, context, ShortVowels::Typed, NuktaLetters::Devanagari,
                             addAnusvarSet);
}

void addMarathiRules(RuleSink& e, const RuleContext& context) {
    addCandraA(e);
    addAbbreviationSign(e);
    addDevanagariSharedRules(e, context, ShortVowels::Typed, NuktaLetters::Devanagari,
                             addAnusvarSet);
}

void addNepaliRules(RuleSink& e, const RuleContext& context) {
    addAbbreviationSign(e);
    addDevanagariSharedRules(e, context, ShortVowels::Typed, NuktaLetters::Devanagari,
                             addNepaliSet);
}

void addKashmiriRules(RuleSink& e, const RuleContext& context) {
    addKashmiriVowels(e);
    addModifierApostrophe(e);
    addDevanagariSharedRules(
        e, context, ShortVowels::Typed, NuktaLetters::Kashmiri,
        byTypingRule(context.typingRule, addKashmiriAnusvarSet, addKashmiriPanchamaksharSet));
}

// The shared block comes first; ' is the udatta here, not the apostrophe.
void addSanskritRules(RuleSink& e, const RuleContext& context) {
    addDevanagariSharedRules(e, context, ShortVowels::None, NuktaLetters::Devanagari,
                             addPanchamaksharSet);
    addVedicAccents(e);
}

void addSindhiRules(RuleSink& e, const RuleContext& context) {
    addAbbreviationSign(e);
    addSindhiImplosives(e);
    addDevanagariSharedRules(e, context, ShortVowels::Typed, NuktaLetters::Devanagari,
                             addAnusvarSet);
}

// Bodo takes no shared block.
void addBodoRules(RuleSink& e, const RuleContext&) {
    addModifierApostrophe(e);
    addBodoNasalBeforeG(e);
    addBodoYaVowelSigns(e);
}

}  // namespace talvorn
