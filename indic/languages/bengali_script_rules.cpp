// Rules that Assamese, Bengali and Manipuri add on top of the base tables. The
// outputs are Bengali-block code points already, so nothing here is shifted.
// Assamese and Manipuri add their own ৰ / ৱ after everything else.
#include "nukta_letter_virama.h"
#include "rule_sets.h"

namespace talvorn {

namespace {

// Letters and marks of the script, the modifier apostrophe and the ya-phala.
void addScriptMarks(RuleSink& e) {
    e.addRule(Symbol, Symbol, u"G_", u"\u09FB", noShift);  // ganda mark
    e.addRule(Symbol, Symbol, u"@-#@@", u"@", noShift);
    e.addRule(Standalone, Standalone, u"@", u"\u09FA", noShift);             // isshar
    e.addRule(Standalone, Standalone, u"t_", u"\u09CE", noShift);            // khanda ta
    e.addRule(ConsonantSign, Consonant, u"-z#Z", u"\u09CD\u09AF", noShift);  // ya-phala
    e.addRule(VowelSign, VowelSign, u"oU", u"\u09D7", noShift);              // au length mark
    e.addRule(Sign, Sign, u"'", u"\u02BC", noShift);  // modifier letter apostrophe
}

// Rupee mark, rupee sign, the currency numerators and the denominator sixteen.
void addCurrencySigns(RuleSink& e) {
    e.addRuleList(Symbol, Symbol, u"Rs-,T_,1_,2_,3_,4_,12_,A_", u"\u09F2", noShift);
    e.addRule(Symbol, Symbol, u"'-", u"'", noShift);
}

// ড় ঢ় য় (U+09DE is not a letter).
void addNuktaLetters(RuleSink& e) {
    e.addRuleList(Consonant, Consonant, u"R#D*,Rh#Dh*,,y#y*", u"\u09DC", noShift);
}

// Bengali types য for y where a word or a cluster begins, x as এক্স at the
// start of a word and as ষ after k, and ঞ before the palatals.
void addBengaliContextRules(RuleSink& e) {
    e.addStopEntry(u"Gy");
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
void addVelarNasalContextRules(RuleSink& e) {
    e.addContextRule(u"nk", 2, 1000, 2, 2, 2, {'N', 'G', k0});
    e.addContextRule(u"ngo,nga,ngi,nge,ngu,ngO,ngH,ng:,ngh", 2, 1000, 1, 1, 3, {'N', 'G', k1, k0});
    e.addContextRule(u"ngA,ngI,ngU", 2, 1000, 1, 1, 3, {'N', 'G', k1, k0});
}

// Manipuri keeps the anusvara and types the g after it.
void addManipuriContextRules(RuleSink& e) {
    e.addContextRule(u"ngo,nga,ngi,nge,ngu,ngO,ngH,ng:", 2, 1000, 1, 1000, 3, {'M', k1, k0});
    e.addContextRule(u"ngh", 2, 1000, 1, 1, 3, {'M', k1, k0});
    e.addContextRule(u"ngA,ngI,ngU", 2, 1000, 1, 1000, 3, {'M', k1, k0});
}

// R (ড়) followed by i or I after a vowel: the keys are the vocalic r's, but
// inside a word they mean ড় and the vowel sign (বাড়ি, গাড়ি). The keys are
// taken back and typed again with D*, the other key of ড়. After a consonant
// they stay the vocalic r sign (কৃ), at the start of a word the vowel ঋ.
void addRBeforeIAfterVowels(RuleSink& e) {
    e.addContextRule(u"aRi,ARi,iRi,IRi,uRi,URi,eRi,oRi,ORi", 0, 1000, 0, 1000, 2, {'D', '*', k0});
    e.addContextRule(u"aRI,ARI,iRI,IRI,uRI,URI,eRI,oRI,ORI", 0, 1000, 0, 1000, 2, {'D', '*', k0});
    // The same after the keys of the vowel signs that end in "-" or "_", and
    // after the signs that follow a vowel: candrabindu (M- .n .m), anusvara
    // (M; not ng, whose keys end .n g, ঁগ), visarga (: H) and khanda ta (t_),
    // as in কাঁড়ি.
    e.addContextRule(u"O-Ri,o-Ri,e_Ri,M-Ri,.nRi,.mRi,MRi,:Ri,HRi,t_Ri", 0, 1000, 0, 1000, 2,
                     {'D', '*', k0});
    e.addContextRule(u"O-RI,o-RI,e_RI,M-RI,.nRI,.mRI,MRI,:RI,HRI,t_RI", 0, 1000, 0, 1000, 2,
                     {'D', '*', k0});
}

void addBengaliScriptRules(RuleSink& e, const RuleContext& context) {
    addScriptMarks(e);
    addCurrencySigns(e);
    addNuktaLetters(e);
    addNuktaLetterVirama(e, context, u"Dh*-", u"\u09DD", u"\u09CD");
    addRBeforeIAfterVowels(e);
}

}  // namespace

void addBengaliRules(RuleSink& e, const RuleContext& context) {
    addBengaliScriptRules(e, context);
    addBengaliContextRules(e);
    addVelarNasalContextRules(e);
}

// ৰ for r and ৱ for w and v.
void addAssameseRules(RuleSink& e, const RuleContext& context) {
    addBengaliScriptRules(e, context);
    addVelarNasalContextRules(e);
    e.addRuleList(Consonant, Consonant, u"r,w#v", u"\u09F0", noShift);
}

// ৱ for v and w.
void addManipuriRules(RuleSink& e, const RuleContext& context) {
    addBengaliScriptRules(e, context);
    addManipuriContextRules(e);
    e.addRule(Consonant, Consonant, u"v#w", u"\u09F1", noShift);
}

}  // namespace talvorn
