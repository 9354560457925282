// Kannada and Telugu share the handling of the nasal sign: an m inside a word
// shows as the anusvara and turns back into the consonant m when a vowel or a
// consonant follows; an n before a consonant becomes the anusvara (or, with
// Kannada's "Panchamakshar" typing rule, the nasal of the consonant's class).
// Every output here is already in the script's own block, so nothing is
// flagged for the shift.
#include "rule_sets.h"

namespace talvorn {

namespace {

// Kannada writes short e and o with the plain keys, long ones with the capitals.
void addKannadaShortAndLongVowels(RuleSink& e) {
    e.replaceRuleOutput(Vowel, u"E", u"\u0C8F");
    e.replaceRuleOutput(Vowel, u"e", u"\u0C8E");
    e.replaceRuleOutput(Vowel, u"O", u"\u0C93");
    e.replaceRuleOutput(Vowel, u"o", u"\u0C92");
    e.replaceRuleOutput(VowelSign, u"E", u"\u0CC7");
    e.replaceRuleOutput(VowelSign, u"e", u"\u0CC6");
    e.replaceRuleOutput(VowelSign, u"O", u"\u0CCB");
    e.replaceRuleOutput(VowelSign, u"o", u"\u0CCA");
    // O- is O's alternative key; left alone it would keep the base tables'
    // candra o, which the Kannada block does not have (U+0C91, U+0CC9).
    e.replaceRuleOutput(Vowel, u"O-", u"\u0C93");
    e.replaceRuleOutput(VowelSign, u"O-", u"\u0CCB");
}

// The ya sign joins the consonant before it through the virama it begins
// with (a consonant that still shows its virama lends its own).
void addKannadaSigns(RuleSink& e) {
    e.addRule(VowelSign, VowelSign, u"e_", u"\u0CD5", noShift);  // length mark
    // The ai length mark takes a key of its own: after a consonant, a I is the
    // inherent vowel and the vowel ಈ (ನಈ), as everywhere else.
    e.addRule(VowelSign, VowelSign, u"aI_", u"\u0CD6", noShift);
    e.addRule(ConsonantSign, Consonant, u"Y", u"\u0CCD\u0CAF", noShift);
}

void addKannadaAnusvarRules(RuleSink& e) {
    e.addContextRule(u"nk,ng,nC,nj,nz,nT,nD,nt,nd", 2, 1000, 2, 2, 2, {'M', k0});
    e.addContextRule(u"nch", 2, 1000, 2, 2, 3, {'M', k1, k0});
}

void addKannadaPanchamaksharRules(RuleSink& e) {
    e.addContextRule(u"nk,ng", 2, 1000, 2, 2, 2, {'N', 'G', k0});
    e.addContextRule(u"nC,nj,nz", 2, 1000, 2, 2, 2, {'N', 'Y', k0});
    e.addContextRule(u"nch", 2, 1000, 2, 2, 3, {'N', 'Y', k1, k0});
    e.addContextRule(u"nT,nD", 2, 1000, 2, 2, 2, {'N', k0});
}

// The virama key after the anusvara that m became gives m and the virama
// (ಟೀಮ್, టీమ్), as at the start of a word. In Kannada the key has no rule
// after the anusvara, so its state counts nothing (cluster 0); in Telugu the
// anusvara and "-" are the candrabindu key M- (the cluster of the syllable
// before, 1 or 2), which a typed M- still is, as the context rule sees the
// typed m. Where m already is a consonant the keys are typed again as they
// were, except after a doubled m, whose rule took the first m back too, and
// after the anusvara key .m.
void addFinalMWithVirama(RuleSink& e) {
    e.addStopEntry(u"mm-,.m-");
    e.addContextRule(u"m-", 0, 1000, 0, 2, 2, {k1, k0});
    // After a vowel, m and the hyphen key -_ stay the anusvara and a hyphen (ಟೀಂ-).
    e.addContextRule(u"am-_,Am-_,im-_,Im-_,um-_,Um-_,em-_,Em-_,om-_,Om-_", 0, 1000, 0, 1000, 3,
                     {'.', 'm', '-', '_'});
}

void addKannadaNasalRules(RuleSink& e, TextView typingRule) {
    e.addContextRule(u"m", 2, 1000, 1, 1, 1, {'M'});
    addFinalMWithVirama(e);
    if (typingRule == u"Anusvar") {
        addKannadaAnusvarRules(e);
    } else if (typingRule == u"Panchamakshar") {
        addKannadaPanchamaksharRules(e);
    }
    e.addContextRule(
        u"mk,mg,mC,mj,mz,mT,mD,mN,mt,md,mn,mm,my,mY,mr,mR,ml,mv,ms,mS,mh,mL,mx,mG,"
        u"ma,mA,mi,mI,mu,mU,me,mo,mE,mO",
        2, 1000, 1, 2, 2, {'m', k0});
    if (typingRule == u"Panchamakshar") {
        e.addContextRule(u"mp,mf,mb,mm", 2, 1000, 1, 1, 2, {'m', k0});
    }
}

}  // namespace

void addKannadaRules(RuleSink& e, const RuleContext& context) {
    addKannadaShortAndLongVowels(e);
    addKannadaSigns(e);
    addKannadaNasalRules(e, context.typingRule);
}

void addTeluguRules(RuleSink& e, const RuleContext&) {
    // The ai length mark takes a key of its own, as in Kannada.
    e.removeRule(VowelSign, u"aI");
    e.addRule(VowelSign, VowelSign, u"aI_", u"\u0C56", noShift);
    e.addRule(Consonant, Consonant, u"c_", u"\u0C58", noShift);  // tsa
    e.addRule(Consonant, Consonant, u"z_", u"\u0C59", noShift);  // dza
    e.addRule(Consonant, Consonant, u"R_", u"\u0C5A", noShift);  // rrra
    // Fraction digits for odd powers of four (0_ to 3_), for even powers (1@ to
    // 3@), and the tuumu sign.
    e.addRuleList(Symbol, Symbol, u"0_,1_,2_,3_,1@,2@,3@,@", u"\u0C78", noShift);
    e.addRule(Symbol, Symbol, u"@-#@@", u"@", noShift);

    e.addContextRule(u"m", 2, 1000, 1, 1, 1, {'M'});
    addFinalMWithVirama(e);
    e.addContextRule(u"nk,ng,nC,nj,nz,nT,nD,nt,nd,nl,nS,ns,mp,mf,mb,mv", 2, 1000, 2, 2, 2,
                     {'M', k0});
    e.addContextRule(u"nch", 2, 1000, 2, 2, 3, {'M', k1, k0});
    // mN is listed twice; the second record repeats the first and never decides.
    e.addContextRule(
        u"mk,mg,mN,mC,mj,mz,mT,mD,mN,mt,md,mn,mm,my,mr,ml,ms,mS,mh,mL,mx,"
        u"ma,mA,mi,mI,mu,mU,me,mo,mE,mO",
        2, 1000, 1, 2, 2, {'m', k0});
    // R is no consonant in Telugu: the vocalic r keys after the anusvara of m.
    e.addContextRule(u"mRi,mRI", 2, 1000, 1, 2, 3, {'m', k1, k0});
}

}  // namespace talvorn
