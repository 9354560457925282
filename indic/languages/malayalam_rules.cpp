// Malayalam writes a consonant that ends a syllable as a chillu, and a final m
// as the anusvara. Inside a word n, N, r, l, L and m first become the chillu
// (or the anusvara) and turn back into the plain consonant as soon as a vowel
// or a consonant that joins them follows. Explicit keys force or suppress the
// chillu. Every output here is a Malayalam code point already.
#include "rule_sets.h"

namespace talvorn {

namespace {

void addNumbersAndSigns(RuleSink& e) {
    // Ten, hundred, thousand, the quarter fractions; the date mark after a gap.
    e.addRuleList(Symbol, Symbol, u"1@,1*,1',1q,2q,3q,,,,dt", u"\u0D70", noShift);
    e.addRule(VowelSign, VowelSign, u"aU", u"\u0D57", noShift);             // au length mark
    e.addRule(VowelSign, VowelSign, u"u-", u"\u0D41\u0D4D", noShift);       // samvruthokaram
    e.addRule(Consonant, Consonant, u"t", u"\u0D31\u0D4D\u0D31", noShift);  // റ്റ
    // ന്റ as current text writes it; with the joiner key between, the older
    // spelling with a zero width joiner after the virama.
    e.addRule(Consonant, Consonant, u"nR#n*R", u"\u0D28\u0D4D\u0D31", noShift);
    e.addRule(Consonant, Consonant, u"n`R#n*`R", u"\u0D28\u0D4D\u200D\u0D31", noShift);
}

void addChillus(RuleSink& e) {
    e.addRule(Standalone, Standalone, u"N*", u"\u0D7A", noShift);
    e.addRule(Standalone, Standalone, u"n*", u"\u0D7B", noShift);
    e.addRule(Standalone, Standalone, u"r*", u"\u0D7C", noShift);
    e.addRule(Standalone, Standalone, u"l*", u"\u0D7D", noShift);
    e.addRule(Standalone, Standalone, u"L*", u"\u0D7E", noShift);
    e.addRule(Standalone, Standalone, u"k*", u"\u0D7F", noShift);
    // m* after the anusvara that m inside a word became (replayed as m, *)
    // keeps it; at the start of a word m* is the anusvara key itself.
    e.addRule(Sign, Sign, u"m**", u"\u0D02", noShift);
}

// A chillu begins a syllable of its own, so the rules that turn it back ask
// for a third syllable; the anusvara keeps the counters of the key before it,
// so its rules ask for a second. A consonant after a chillu begins a new
// cluster, hence the cluster of 1 in the nasal-cluster rules.
void addChilluContextRules(RuleSink& e) {
    e.addContextRule(u"n,N,r,l,L,m", 2, 1000, 1, 1, 1, {k0, '*'});
    e.addContextRule(
        u"na,ni,nu,nU,ne,no,nE,nO,nd,nn,nm,ny,nr,nv,"
        u"Na,Ni,Nu,NU,Ne,No,NE,NO,NT,ND,NN,Nm,Ny,Nv,"
        u"ma,mi,mu,mU,me,mo,mE,mO,mp,mm,my,mr,ml,"
        u"ra,ri,ru,rU,re,ro,rE,rO,ry,"
        u"la,li,lu,lU,le,lo,lE,lO,lp,lm,ly,lv,ll,"
        u"La,Li,Lu,LU,Le,Lo,LE,LO,Ly,LL",
        3, 1000, 1, 1, 2, {k1, k0});
    // A and I are the long vowels aa and ee; R after m begins the vocalic r (അമൃതം).
    e.addContextRule(u"nA,nI,NA,NI,mA,mI,mR,rA,rI,lA,lI,LA,LI", 3, 1000, 1, 1, 2, {k1, k0});
    // mu and mU as for the chillus: without them u after the anusvara of the
    // second syllable would stay an independent vowel (സംഉ for samu).
    e.addContextRule(u"ma,mi,mu,mU,me,mo,mE,mO,mp,mm,my,mr,ml", 2, 1000, 1, 1, 2, {k1, k0});
    e.addContextRule(u"mA,mI,mR", 2, 1000, 1, 1, 2, {k1, k0});
    e.addContextRule(u"nth", 3, 1000, 1, 1, 3, {k2, k1, k0});  // ന്ത
    e.addContextRule(u"n-,N-,r-,l-,L-,m-", 0, 1000, 0, 0, 2, {k1, k0});
    e.addContextRule(u"n*,N*,r*,l*,L*", 0, 1000, 0, 0, 1, {});
    e.addContextRule(u"-n,-N,-r,-l,-L,-m", -1, 1000, 0, 0, 1, {});
    e.addContextRule(u"n_,N_,r_,l_,L_,m_", 0, 1000, 0, 0, 1, {});
    e.addContextRule(u"rr", 3, 1000, 1, 1, 2, {k0, k1});
    e.addContextRule(u"nk", 2, 1000, 1, 1, 2, {'n', 'g', k0});       // ങ്ക
    e.addContextRule(u"nC", 2, 1000, 1, 1, 2, {'n', 'j', k0});       // ഞ്ച
    e.addContextRule(u"nch", 2, 1000, 1, 1, 3, {'n', 'j', k1, k0});  // ഞ്ച
}

}  // namespace

void addMalayalamRules(RuleSink& e, const RuleContext&) {
    addNumbersAndSigns(e);
    addChillus(e);
    addChilluContextRules(e);
}

}  // namespace talvorn
