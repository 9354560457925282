// The rules of the scripts outside the Devanagari-shaped blocks: Modi,
// Meetei Mayek and Ol Chiki. Their base tables already use the scripts' own
// code points, so nothing here is shifted. Sora adds nothing to its base tables.
#include "rule_sets.h"

namespace talvorn {

// Modi punctuation, and the anusvara for a nasal that starts a cluster inside a word.
void addModiRules(RuleSink& engine, const RuleContext&) {
    engine.replaceRuleOutput(Symbol, u"|", u"\U00011641");         // Modi danda
    engine.replaceRuleOutput(Symbol, u"||", u"\U00011642");        // Modi double danda
    engine.addRule(Symbol, Symbol, u"@", u"\U00011643", noShift);  // Modi abbreviation sign
    engine.addRule(Symbol, Symbol, u"@-#@@", u"@", noShift);

    engine.addContextRule(u"nk,ng,nC,nj,nz,nT,nD,nt,nd,mp,mf,mb,nl,nS,ns", 2, 1000, 2, 2, 2,
                          {'M', k0});
    engine.addContextRule(u"nch", 2, 1000, 2, 2, 3, {'M', k1, k0});
}

// Meetei Mayek: the final consonant letters (lonsum), chosen by context at
// the end of a syllable and turned back into full consonants when a vowel follows.
void addMeiteiRules(RuleSink& engine, const RuleContext&) {
    engine.removeRule(Standalone, u".a");
    engine.replaceRuleOutput(Symbol, u"||", u"\uABEB");    // cheikhei
    engine.addRule(Sign, Sign, u"q", u"\uABEC", noShift);  // lum iyek
    // kok lonsum onwards
    engine.addRuleList(Standalone, Standalone, u"K,L,M,P,N,T,Ng,I", u"\uABDB", noShift);

    // Inside a word a lone consonant becomes its lonsum.
    engine.addContextRule(u"k", 2, 1000, 1, 1, 1, {'K'});
    engine.addContextRule(u"l", 2, 1000, 1, 1, 1, {'L'});
    engine.addContextRule(u"m", 2, 1000, 1, 1, 1, {'M'});
    engine.addContextRule(u"p", 2, 1000, 1, 1, 1, {'P'});
    engine.addContextRule(u"n", 2, 1000, 1, 1, 1, {'N'});
    engine.addContextRule(u"t", 2, 1000, 1, 1, 1, {'T'});
    engine.addContextRule(u"ng", 3, 1000, 1, 1, 2, {'N', 'g'});
    // A following vowel (or h) turns the lonsum back into the full consonant.
    engine.addContextRule(
        u"ka,ke,ki,ko,ku,kh,la,le,li,lo,lu,ma,me,mi,mo,mu,pa,pe,pi,po,pu,ph,"
        u"na,ne,ni,no,nu,ta,te,ti,to,tu,th",
        3, 1000, 1, 1, 2, {k1, k0});
    engine.addContextRule(u"nga,nge,ngi,ngo,ngu", 3, 1000, 1, 1, 3, {k2, k1, k0});
    // A is the long vowel aa: ꯏꯃꯥ for imA as for imaa.
    engine.addContextRule(u"kA,lA,mA,pA,nA,tA", 3, 1000, 1, 1, 2, {k1, k0});
    engine.addContextRule(u"ngA", 3, 1000, 1, 1, 3, {k2, k1, k0});
    // The nung sign typed with .n is never rewritten.
    engine.addContextRule(u".n", -1, 1000, 0, 0, 0, {});
}

// Ol Chiki punctuation and signs.
void addSantaliRules(RuleSink& engine, const RuleContext&) {
    engine.replaceRuleOutput(Symbol, u"|", u"\u1C7E");   // mucaad
    engine.replaceRuleOutput(Symbol, u"||", u"\u1C7F");  // double mucaad
    engine.removeRule(Standalone, u".a");
    engine.removeRule(VowelSign, u"--,---");  // without a virama these would type only a joiner

    // The gaahlaa ttuddag and mu-gaahlaa ttuddag mark the letter before them
    // and keep the word going.
    engine.addRule(Sign, Sign, u".", u"\u1C79", noShift);
    engine.addRule(Sign, Sign, u"M.#:", u"\u1C7A", noShift);
    engine.addRule(Symbol, Symbol, u"~", u"\u1C7B", noShift);  // relaa
    engine.addRule(Symbol, Symbol, u"_", u"\u1C7C", noShift);  // phaarkaa
    engine.addRule(Symbol, Symbol, u"z", u"\u1C7D", noShift);  // ahad
    engine.addRule(Symbol, Symbol, u".-", u".", noShift);
    engine.addRule(Symbol, Symbol, u":-", u":", noShift);
    engine.addRule(Symbol, Symbol, u"~-#~~", u"~", noShift);
    engine.addRule(Symbol, Symbol, u"_-", u"_", noShift);

    // Aspirates: the consonant and the mark ᱷ, as Santali writes them (ᱠᱷ);
    // the letter ᱦ that h types alone is not the aspiration.
    engine.addRule(Consonant, Consonant, u"kh", u"\u1C60\u1C77", noShift);
    engine.addRule(Consonant, Consonant, u"gh", u"\u1C5C\u1C77", noShift);
    engine.addRule(Consonant, Consonant, u"chh", u"\u1C6A\u1C77", noShift);
    engine.addRule(Consonant, Consonant, u"jh", u"\u1C61\u1C77", noShift);
    engine.addRule(Consonant, Consonant, u"th", u"\u1C5B\u1C77", noShift);
    engine.addRule(Consonant, Consonant, u"dh", u"\u1C6B\u1C77", noShift);
    engine.addRule(Consonant, Consonant, u"Th", u"\u1C74\u1C77", noShift);
    engine.addRule(Consonant, Consonant, u"Dh", u"\u1C70\u1C77", noShift);
    engine.addRule(Consonant, Consonant, u"ph", u"\u1C6F\u1C77", noShift);
    engine.addRule(Consonant, Consonant, u"bh", u"\u1C75\u1C77", noShift);
}

}  // namespace talvorn
