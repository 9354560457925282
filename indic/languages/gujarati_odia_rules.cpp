// The small rule sets of Gujarati and Odia: nearly everything they type comes
// from the base tables. The outputs here are code points of the language's own
// block already, so nothing is shifted.
#include "indic_engine.h"
#include "rule_sets.h"

namespace talvorn {

namespace {

constexpr bool noShift = false;

// Replay values that stand for typed keys: k0 is the newest, k1 the one before.
constexpr int32_t k0 = 0;
constexpr int32_t k1 = 1;

}  // namespace

// Inside a word a nasal before a consonant is the anusvara (a replayed "M").
void addGujaratiRules(CIndicEngine& engine) {
    engine.addRule(7, 7, u"Rs-", u"\u0AF1", noShift);  // Gujarati rupee sign
    engine.addContextRule(u"nk,ng,nC,nj,nz,nT,nD,nt,nd,mp,mf,mb,mv,nl,nS,ns", 2, 1000, 2, 2, 2,
                          {'M', k0});
    engine.addContextRule(u"nch", 2, 1000, 2, 2, 3, {'M', k1, k0});
}

// Odia has no context rules; w is its own letter ୱ, apart from v (ଵ).
void addOdiaRules(CIndicEngine& engine) {
    engine.addRuleList(2, 2, u"aI,aU", u"\u0B56", noShift);  // ai and au length marks
    engine.addRule(6, 6, u"Y", u"\u0B5F", noShift);          // yya
    engine.addRule(7, 7, u"@", u"\u0B70", noShift);          // isshar
    engine.addRule(7, 7, u"@-#@@", u"@", noShift);
    engine.addRuleList(6, 6, u"D*,Dh*", u"\u0B5C", noShift);  // rra, rha
    engine.removeRule(6, u"w");
    engine.addRule(6, 6, u"w", u"\u0B71", noShift);  // wa
}

}  // namespace talvorn
