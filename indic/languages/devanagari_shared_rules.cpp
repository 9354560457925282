// Rules that nine Devanagari languages (all but Bodo) add on top of the base
// tables: keys for the short vowels, the nukta consonants as single keys, and
// the context rules that rewrite a typed n or m in front of a consonant, either
// as the anusvara or as the nasal of the following consonant's class.
#include "devanagari_shared_rules.h"

#include "nukta_letter_virama.h"

namespace talvorn {

namespace {

// ऄ ऎ ऒ and their signs; there is no sign for short a, so a_ after a
// consonant types a plain underscore.
void addShortVowels(RuleSink& e) {
    e.addRule(VowelSign, VowelSign, u"a_", u"_", shift);
    e.addRule(VowelSign, VowelSign, u"E_", u"\u0946", shift);
    e.addRule(VowelSign, VowelSign, u"O_", u"\u094A", shift);
    e.addRule(Vowel, Vowel, u"a_", u"\u0904", shift);
    e.addRule(Vowel, Vowel, u"E_", u"\u090E", shift);
    e.addRule(Vowel, Vowel, u"O_", u"\u0912", shift);
}

// Kashmiri has no ढ़ and no ऴ, and types ज़ with z (its J is no key).
void addNuktaLetters(RuleSink& e, const RuleContext& context, NuktaLetters letters) {
    if (letters == NuktaLetters::Kashmiri) {
        e.addRuleList(Consonant, Consonant, u"k*#q#K,kh*#Q#Kh,g*#G,j*#z,D*,,ph*#f*#F,y*#Y",
                      u"\u0958", noShift);
        e.addRuleList(Consonant, Consonant, u"n*,,,,,,,,r*#R*", u"\u0929", noShift);
        addNuktaLetterVirama(e, context, u"kh*-", u"\u0959", u"\u094D");
        addNuktaLetterVirama(e, context, u"ph*-", u"\u095E", u"\u094D");
        return;
    }
    e.addRuleList(Consonant, Consonant, u"k*#q#K,kh*#Q#Kh,g*#G,j*#J,D*,Dh*,ph*#f*#F,y*#Y",
                  u"\u0958", noShift);
    e.addRuleList(Consonant, Consonant, u"n*,,,,,,,,r*#R*,,,L*", u"\u0929", noShift);
    addNuktaLetterVirama(e, context, u"kh*-", u"\u0959", u"\u094D");
    addNuktaLetterVirama(e, context, u"Dh*-", u"\u095D", u"\u094D");
    addNuktaLetterVirama(e, context, u"ph*-", u"\u095E", u"\u094D");
}

}  // namespace

// Every nasal-cluster rule applies from the second syllable of a word on, when
// the consonant after the nasal makes a cluster of two. Replayed "M" is the
// anusvara, "N" ण, "N" "G" ङ and "N" "Y" ञ.

// Anusvara before every consonant class.
void addAnusvarSet(RuleSink& e) {
    e.addContextRule(u"nk,ng,nC,nj,nz,nT,nD,nt,nd,mp,mf,mb,mv,nl,nS,ns", 2, 1000, 2, 2, 2,
                     {'M', k0});
    // The nukta consonants by every key that types them (K is q, F is f*).
    e.addContextRule(u"nq,nQ,nG,nJ,nK,mF", 2, 1000, 2, 2, 2, {'M', k0});
    e.addContextRule(u"nch", 2, 1000, 2, 2, 3, {'M', k1, k0});
}

// The nasal of the following consonant's class; the anusvara before nukta
// consonants and before l, S, s. Before dentals and labials the typed n or m
// already is the class nasal, so it stays.
void addPanchamaksharSet(RuleSink& e) {
    e.addContextRule(u"nk,ng", 2, 1000, 2, 2, 2, {'N', 'G', k0});
    e.addContextRule(u"nC,nj,nz", 2, 1000, 2, 2, 2, {'N', 'Y', k0});
    e.addContextRule(u"nch", 2, 1000, 2, 2, 3, {'N', 'Y', k1, k0});
    e.addContextRule(u"nT,nD", 2, 1000, 2, 2, 2, {'N', k0});
    e.addContextRule(u"nl,nS,ns", 2, 1000, 2, 2, 2, {'M', k0});
    e.addContextRule(u"nq,nQ,nG,nJ,nK,mF", 2, 1000, 2, 2, 2, {'M', k0});
    e.addContextRule(u"nk*,ng*,nj*,nD*,mf*", 2, 1000, 2, 2, 3, {'M', k1, k0});
    e.addContextRule(u"nkh*,nDh*,mph*", 2, 1000, 2, 2, 4, {'M', k2, k1, k0});
}

// Nepali: the class nasal for n, the anusvara for m. ञ stands before च and
// ज; before the aspirates छ and झ, as in the verbs in -न्छ (हुन्छ, जान्छ), n
// stays न: the h that makes ch or j aspirate takes the keys back and types
// them again as they are.
void addNepaliSet(RuleSink& e) {
    constexpr ReplayStep k3 = ReplayStep::entryKey(3);
    e.addContextRule(u"nk,ng", 2, 1000, 2, 2, 2, {'N', 'G', k0});
    e.addContextRule(u"nC,nj", 2, 1000, 2, 2, 2, {'N', 'Y', k0});
    e.addContextRule(u"nch", 2, 1000, 2, 2, 3, {'N', 'Y', k1, k0});
    e.addContextRule(u"nCh,njh", 2, 1000, 2, 2, 3, {k2, k1, k0});
    e.addContextRule(u"nchh", 2, 1000, 2, 2, 4, {k3, k2, k1, k0});
    e.addContextRule(u"nT,nD", 2, 1000, 2, 2, 2, {'N', k0});
    e.addContextRule(u"mk,mg,mC,mj,mz,mT,mD,mt,md,my,mS,ms", 2, 1000, 2, 2, 2, {'M', k0});
    e.addContextRule(u"mch", 2, 1000, 2, 2, 3, {'M', k1, k0});
}

void addMaithiliSet(RuleSink& e) {
    e.addContextRule(u"nk,ng,nC,nj,nz,nT,nD,nS,ns", 2, 1000, 2, 2, 2, {'M', k0});
    e.addContextRule(u"nch", 2, 1000, 2, 2, 3, {'M', k1, k0});
}

void addKashmiriAnusvarSet(RuleSink& e) {
    e.addContextRule(u"nk,ng,nC,nj,nz,nT,nD,nt,nd,mp,mf,mb,nl,nS,ns", 2, 1000, 2, 2, 2, {'M', k0});
    e.addContextRule(u"nq,nK,nQ,nG,mF", 2, 1000, 2, 2, 2, {'M', k0});  // the nukta consonants
    e.addContextRule(u"nch", 2, 1000, 2, 2, 3, {'M', k1, k0});
}

// No rules for the palatals.
void addKashmiriPanchamaksharSet(RuleSink& e) {
    e.addContextRule(u"nk,ng", 2, 1000, 2, 2, 2, {'N', 'G', k0});
    e.addContextRule(u"nT,nD", 2, 1000, 2, 2, 2, {'N', k0});
    e.addContextRule(u"nq,nK,nQ,nG", 2, 1000, 2, 2, 2, {'M', k0});
    e.addContextRule(u"nKh,nk*,ng*,nD*", 2, 1000, 2, 2, 3, {'M', k1, k0});
    e.addContextRule(u"nkh*", 2, 1000, 2, 2, 4, {'M', k2, k1, k0});
}

void addNoNasalRules(RuleSink&) {}

NasalSet byTypingRule(TextView typingRule, NasalSet anusvar, NasalSet panchamakshar) {
    if (typingRule == u"Anusvar") return anusvar;
    if (typingRule == u"Panchamakshar") return panchamakshar;
    return addNoNasalRules;
}

void addDevanagariSharedRules(RuleSink& e, const RuleContext& context, ShortVowels shortVowels,
                              NuktaLetters letters, NasalSet nasals) {
    if (shortVowels == ShortVowels::Typed) addShortVowels(e);
    addNuktaLetters(e, context, letters);
    nasals(e);
}

}  // namespace talvorn
