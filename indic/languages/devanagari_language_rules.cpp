// What each Devanagari language adds of its own on top of the base tables, and
// whether it takes the shared Devanagari block. The groups are small tables of
// letters and signs; every language function lists its groups in order.
#include "indic_engine.h"
#include "rule_sets.h"

namespace talvorn {

namespace {

constexpr bool noShift = false;

// Replay values that stand for typed keys: k0 is the newest, k1 the one before.
constexpr int32_t k0 = 0;
constexpr int32_t k1 = 1;

void addAbbreviationSign(CIndicEngine& e) {
    e.addRule(7, 7, u"@", u"\u0970", noShift);
    e.addRule(7, 7, u"@-#@@", u"@", noShift);
}

void addModifierApostrophe(CIndicEngine& e) {
    e.addRule(1, 1, u"'", u"\u02BC", noShift);
    e.addRule(7, 7, u"'-", u"'", noShift);
}

void addCandraA(CIndicEngine& e) {
    e.addRule(4, 4, u"A_", u"\u0972", noShift);
}

// The five vowel signs first, then the five independent vowels.
void addKashmiriVowels(CIndicEngine& e) {
    e.addRule(2, 2, u"oe", u"\u093A", noShift);
    e.addRule(2, 2, u"Oe", u"\u093B", noShift);
    e.addRule(2, 2, u"aU", u"\u094F", noShift);
    e.addRule(2, 2, u"ue", u"\u0956", noShift);
    e.addRule(2, 2, u"Ue", u"\u0957", noShift);
    e.addRule(4, 4, u"oe", u"\u0973", noShift);
    e.addRule(4, 4, u"Oe", u"\u0974", noShift);
    e.addRule(4, 4, u"aU", u"\u0975", noShift);
    e.addRule(4, 4, u"ue", u"\u0976", noShift);
    e.addRule(4, 4, u"Ue", u"\u0977", noShift);
}

// Udatta, double svarita and anudatta; a trailing "-" types the key itself.
void addVedicAccents(CIndicEngine& e) {
    e.addRule(7, 7, u"'", u"\u0951", noShift);
    e.addRule(7, 7, u"''#\"", u"\U00001CDA", noShift);
    e.addRule(7, 7, u"_", u"\u0952", noShift);
    e.addRule(7, 7, u"\"-", u"\"", noShift);
    e.addRule(7, 7, u"_-", u"_", noShift);
}

// गॻ जॼ डॾ बॿ; the glottal stop U+097D gets no key.
void addSindhiImplosives(CIndicEngine& e) {
    e.addRuleList(6, 6, u"g_,j_,,D_,b_", u"\u097B", noShift);
}

// Inside a word, the anusvara that n g types is kept in front of ग when a
// vowel follows: the keys are taken back and typed again as M, g, vowel.
void addBodoNasalBeforeG(CIndicEngine& e) {
    e.addContextRule(u"nga,ngA,ngi,nge,ngu,ngw", 2, 1000, 1, 1000, 3, {'M', k1, k0});
}

}  // namespace

void addHindiRules(CIndicEngine& engine) {
    addAbbreviationSign(engine);
    addDevanagariSharedRules(engine);
}

void addDogriMaithiliRules(CIndicEngine& engine) {
    addModifierApostrophe(engine);
    addHindiRules(engine);
}

void addKonkaniMarathiRules(CIndicEngine& engine) {
    addCandraA(engine);
    addHindiRules(engine);
}

void addKashmiriRules(CIndicEngine& engine) {
    addKashmiriVowels(engine);
    addModifierApostrophe(engine);
    addDevanagariSharedRules(engine);
}

// The shared block comes first; ' is the udatta here, not the apostrophe.
void addSanskritRules(CIndicEngine& engine) {
    addDevanagariSharedRules(engine);
    addVedicAccents(engine);
}

void addSindhiRules(CIndicEngine& engine) {
    addAbbreviationSign(engine);
    addSindhiImplosives(engine);
    addDevanagariSharedRules(engine);
}

// Bodo takes no shared block.
void addBodoRules(CIndicEngine& engine) {
    addModifierApostrophe(engine);
    addBodoNasalBeforeG(engine);
}

}  // namespace talvorn
