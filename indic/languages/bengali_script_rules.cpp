// Rules that Assamese, Bengali and Manipuri add on top of the base tables. The
// outputs are Bengali-block code points already, so nothing here is shifted.
// Assamese and Manipuri add their own ৰ / ৱ in the language switch, after this.
#include "indic_engine.h"
#include "language_numbers.h"
#include "rule_sets.h"

namespace talvorn {

namespace {

constexpr bool noShift = false;

// Replay values that stand for typed keys: k0 is the newest, k1 the one before.
constexpr int32_t k0 = 0;
constexpr int32_t k1 = 1;

// A context rule with a negative minSyllable shields its key from every
// shorter context rule.
void addStopEntry(CIndicEngine& e, Text keys) {
    e.addContextRule(std::move(keys), -1, 0, 0, 0, 0, {});
}

// Letters and marks of the script, the modifier apostrophe and the ya-phala.
void addScriptMarks(CIndicEngine& e) {
    e.addRule(7, 7, u"G_", u"\u09FB", noShift);  // ganda mark
    e.addRule(7, 7, u"@-#@@", u"@", noShift);
    e.addRule(8, 8, u"@", u"\u09FA", noShift);           // isshar
    e.addRule(8, 8, u"t_", u"\u09CE", noShift);          // khanda ta
    e.addRule(9, 6, u"-z#Z", u"\u09CD\u09AF", noShift);  // ya-phala
    e.addRule(2, 2, u"oU", u"\u09D7", noShift);          // au length mark
    e.addRule(1, 1, u"'", u"\u02BC", noShift);           // modifier letter apostrophe
}

// Rupee mark, rupee sign, the currency numerators and the denominator sixteen.
void addCurrencySigns(CIndicEngine& e) {
    e.addRuleList(7, 7, u"Rs-,T_,1_,2_,3_,4_,12_,A_", u"\u09F2", noShift);
    e.addRule(7, 7, u"'-", u"'", noShift);
}

// ড় ঢ় য় (U+09DE is not a letter).
void addNuktaLetters(CIndicEngine& e) {
    e.addRuleList(6, 6, u"R#D*,Rh#Dh*,,y#y*", u"\u09DC", noShift);
}

// Bengali types য for y where a word or a cluster begins, x as এক্স at the
// start of a word and as ষ after k, and ঞ before the palatals.
void addBengaliContextRules(CIndicEngine& e) {
    addStopEntry(e, u"Gy");
    e.addContextRule(u"y", 1, 1, 1, 1, 1, {'z'});
    e.addContextRule(u"y", 1, 1000, 2, 1000, 1, {'z'});
    e.addContextRule(u"y*", 1, 1000, 0, 1000, 2, {'y'});
    e.addContextRule(u"x", 0, 0, 0, 0, 1, {'e', 'k', 's'});
    e.addContextRule(u"kx", 1, 1000, 1, 1000, 1, {'S', 'h'});
    e.addContextRule(u"nC,nj", 2, 1000, 2, 2, 2, {'N', 'Y', k0});
    e.addContextRule(u"nch", 2, 1000, 2, 2, 3, {'N', 'Y', k1, k0});
}

// Inside a word n before k is ঙ, and ng before a vowel, H, : or h is ঙ plus g
// rather than the anusvara. A, I and U are the same vowels as a, ee and oo.
void addVelarNasalContextRules(CIndicEngine& e) {
    e.addContextRule(u"nk", 2, 1000, 2, 2, 2, {'N', 'G', k0});
    e.addContextRule(u"ngo,nga,ngi,nge,ngu,ngO,ngH,ng:,ngh", 2, 1000, 1, 1, 3, {'N', 'G', k1, k0});
    e.addContextRule(u"ngA,ngI,ngU", 2, 1000, 1, 1, 3, {'N', 'G', k1, k0});
}

// Manipuri keeps the anusvara and types the g after it.
void addManipuriContextRules(CIndicEngine& e) {
    e.addContextRule(u"ngo,nga,ngi,nge,ngu,ngO,ngH,ng:", 2, 1000, 1, 1000, 3, {'M', k1, k0});
    e.addContextRule(u"ngh", 2, 1000, 1, 1, 3, {'M', k1, k0});
    e.addContextRule(u"ngA,ngI,ngU", 2, 1000, 1, 1000, 3, {'M', k1, k0});
}

void addContextRules(CIndicEngine& e) {
    switch (e.languageNumber()) {
        case lang::Bengali:
            addBengaliContextRules(e);
            addVelarNasalContextRules(e);
            break;
        case lang::Assamese:
            addVelarNasalContextRules(e);
            break;
        case lang::Manipuri:
            addManipuriContextRules(e);
            break;
        default:
            break;
    }
}

}  // namespace

void addBengaliScriptRules(CIndicEngine& engine) {
    addScriptMarks(engine);
    addCurrencySigns(engine);
    addNuktaLetters(engine);
    addContextRules(engine);
}

}  // namespace talvorn
