// The small rule sets of Gujarati and Odia: nearly everything they type comes
// from the base tables. The outputs here are code points of the language's own
// block already, so nothing is shifted.
#include "nukta_letter_virama.h"
#include "rule_sets.h"

namespace talvorn {

// Inside a word a nasal before a consonant is the anusvara (a replayed "M").
void addGujaratiRules(RuleSink& engine, const RuleContext&) {
    engine.addRule(Symbol, Symbol, u"Rs-", u"\u0AF1", noShift);  // Gujarati rupee sign
    engine.addContextRule(u"nk,ng,nC,nj,nz,nT,nD,nt,nd,mp,mf,mb,mv,nl,nS,ns", 2, 1000, 2, 2, 2,
                          {'M', k0});
    engine.addContextRule(u"nch", 2, 1000, 2, 2, 3, {'M', k1, k0});
}

// Inside a word n before a velar, palatal or retroflex consonant is the nasal
// of its class (ଅଙ୍କ, ପାଞ୍ଚ, ଘଣ୍ଟା); before dentals and labials the typed n or
// m already is. Replayed "NG" is ଙ, "NY" ଞ, "N" ଣ.
void addOdiaNasalRules(RuleSink& engine) {
    engine.addContextRule(u"nk,ng", 2, 1000, 2, 2, 2, {'N', 'G', k0});
    engine.addContextRule(u"nC,nj,nz", 2, 1000, 2, 2, 2, {'N', 'Y', k0});
    engine.addContextRule(u"nch", 2, 1000, 2, 2, 3, {'N', 'Y', k1, k0});
    engine.addContextRule(u"nT,nD", 2, 1000, 2, 2, 2, {'N', k0});
}

// After a consonant y is the ya-phala ୍ୟ, as Odia writes it (କମ୍ପ୍ୟୁଟର): the
// key is typed again as Y (ୟ), which the virama joins. At the start of a word
// and after a vowel it stays ଯ. The keys that ask for ଯ in a cluster are
// typed again as they are: y Y (ଯ୍ୟ) and y* (ଯ଼); a second y after a
// consonant and y is ଯ and the ya-phala (କାର୍ଯ୍ୟ). Gy is ଜ୍ଞ. After N a typed
// again Y would make NY (ଞ), so N y has a rule of its own (ପୁଣ୍ୟ).
void addOdiaYaPhala(RuleSink& engine) {
    engine.addRule(Consonant, Consonant, u"Ny", u"\u0B23\u0B4D\u0B5F", noShift);
    engine.addStopEntry(u"Gy,Ny");
    engine.addContextRule(u"y", 1, 1000, 2, 1000, 1, {'Y'});
    engine.addContextRule(u"yy", 1, 1000, 3, 1000, 2, {k1, 'Y'});
    engine.addContextRule(u"yY,y*", 1, 1000, 2, 1000, 2, {k1, k0});
}

// w is its own letter ୱ, apart from v (ଵ).
void addOdiaRules(RuleSink& engine, const RuleContext& context) {
    // The ai and au length marks; the ai mark takes a key of its own, since
    // after a consonant a I is the inherent vowel and the vowel ଈ (ନଈ).
    engine.addRuleList(VowelSign, VowelSign, u"aI_,aU", u"\u0B56", noShift);
    engine.addRule(Consonant, Consonant, u"Y", u"\u0B5F", noShift);  // yya
    engine.addRule(Symbol, Symbol, u"@", u"\u0B70", noShift);        // isshar
    engine.addRule(Symbol, Symbol, u"@-#@@", u"@", noShift);
    engine.addRuleList(Consonant, Consonant, u"D*,Dh*", u"\u0B5C", noShift);  // rra, rha
    addNuktaLetterVirama(engine, context, u"Dh*-", u"\u0B5D", u"\u0B4D");
    engine.removeRule(Consonant, u"w");
    engine.addRule(Consonant, Consonant, u"w", u"\u0B71", noShift);  // wa
    addOdiaNasalRules(engine);
    addOdiaYaPhala(engine);
}

}  // namespace talvorn
