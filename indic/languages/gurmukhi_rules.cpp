// Punjabi's rules on top of the base tables: Gurmukhi's own letters and signs,
// and the context rules of its spelling. A nasal before a consonant is the
// bindi after a long vowel and the tippi after a short one (and after oo, U);
// an explicit bindi after a short vowel becomes the tippi; a doubled consonant
// is the addak and the consonant. Outputs are Gurmukhi code points already.
#include <array>

#include "nukta_letter_virama.h"
#include "rule_sets.h"

namespace talvorn {

namespace {

// A nasal key and the consonant key after it. In a pair of cluster 2 the
// second key is a consonant of its own; in a pair of cluster 1 it only begins
// one (c of ch, K of Kh, P of Ph), so the cluster has not grown yet.
constexpr KeyEndings nasalPairsOfCluster2{std::to_array<TextView>(
    {u"nk", u"ng", u"nG", u"nC", u"nj", u"nz", u"nZ", u"nT", u"nD", u"nt", u"nd",
     u"nn", u"mm", u"mp", u"mf", u"mF", u"mb", u"mv", u"nl", u"nS", u"ns"})};
constexpr KeyEndings nasalPairsOfCluster1{std::to_array<TextView>({u"nc", u"nK", u"mP"})};

// Vowel keys after which a nasal is the bindi. "ou" types the same vowel as au.
constexpr auto longVowelKeys =
    std::to_array<TextView>({u"aa", u"A", u"e", u"I", u"ai", u"o", u"au", u"ou"});
// Vowel keys after which a nasal is the tippi.
constexpr auto tippiVowelKeys = std::to_array<TextView>({u"a", u"i"});
// Vowel keys after which a nasal is the tippi when they type the vowel sign
// (ਕੁੰਦ) and the bindi when they type the vowel letter (ਆਉਂਦਾ, ਕਿਉਂ, ਊਂਘ).
constexpr auto uVowelKeys = std::to_array<TextView>({u"u", u"U", u"oo"});

// A key no typing reaches (the typed keys are the printable ones): after a
// u vowel key typed again, it adds the nasal its vowel takes. Its rules
// decide by what stands before the vowel, as the vowel's own rules do.
constexpr char kNasalOfU = '\x7F';

void addLettersAndSigns(RuleSink& e) {
    e.removeRule(Standalone, u".a");                               // Gurmukhi has no avagraha
    e.addRule(Symbol, Symbol, u"@", u"\u262C", noShift);           // adi shakti
    e.addRule(Symbol, Symbol, u"q", u"\u0A51", noShift);           // udaat
    e.addRule(Standalone, Standalone, u"ON", u"\u0A74", noShift);  // ek onkar
    // ਖ਼ ਗ਼ ਜ਼ ੜ ਫ਼ (U+0A5D is not a letter).
    e.addRuleList(ConsonantSign, Consonant, u"kh*#Kh,g*#G,z#Z#J#j*,R,,f#F#Ph#ph*", u"\u0A59",
                  noShift);
    e.addRuleList(Sign, Sign, u"M,\\", u"\u0A70", noShift);  // tippi, addak
    e.addRule(Symbol, Symbol, u"\\\\#\\-", u"\\", noShift);
    e.addRule(Symbol, Symbol, u"@-#@@", u"@", noShift);
    e.addRule(ConsonantSign, Consonant, u"Y", u"\u0A75", noShift);  // yakash
}

// The vowel sign with the tippi after a consonant, the vowel letter with the
// bindi elsewhere.
void addNasalsOfU(RuleSink& e) {
    e.addRule(VowelSign, VowelSign, u"u\x7F", u"\u0A41\u0A70", noShift);
    e.addRule(Vowel, Vowel, u"u\x7F", u"\u0A09\u0A02", noShift);
    e.addRule(VowelSign, VowelSign, u"U\x7F#oo\x7F", u"\u0A42\u0A70", noShift);
    e.addRule(Vowel, Vowel, u"U\x7F#oo\x7F", u"\u0A0A\u0A02", noShift);
}

// A replayed ".", "n" is the bindi; a replayed "M" is the tippi.
void addNasalBeforeConsonant(RuleSink& e) {
    for (TextView vowel : longVowelKeys) {
        e.addContextRuleWithEndings(vowel, nasalPairsOfCluster2, 2, 1000, 2, 2, 2, {'.', 'n', k0});
        e.addContextRuleWithEndings(vowel, nasalPairsOfCluster1, 2, 1000, 1, 1, 2, {'.', 'n', k0});
    }
    // An explicit bindi after a long vowel stays; these keys would otherwise
    // end in a short vowel's key below (aa.n in a.n, ai.n in i.n, au.n in u.n).
    e.addStopEntry(u"aa.n,aa.m,ai.n,ai.m,au.n,au.m,ou.n,ou.m");
    e.addStopEntry(u"A.n,A.m,e.n,e.m,I.n,I.m,o.n,o.m");
    for (TextView vowel : tippiVowelKeys) {
        e.addContextRuleWithEndings(vowel, nasalPairsOfCluster2, 2, 1000, 2, 2, 2, {'M', k0});
        e.addContextRuleWithEndings(vowel, nasalPairsOfCluster1, 2, 1000, 1, 1, 2, {'M', k0});
    }
    // The u vowel keys, the nasal and the consonant are taken back; the vowel
    // is typed again as it was, then the nasal it takes, then the consonant.
    constexpr ReplayStep k3 = ReplayStep::entryKey(3);
    for (TextView vowel : uVowelKeys) {
        const int16_t rollback = int16_t(vowel.size() + 2);
        const ReplaySteps replay =
            vowel.size() == 1 ? ReplaySteps{k2, kNasalOfU, k0} : ReplaySteps{k3, k2, kNasalOfU, k0};
        e.addContextRuleWithEndings(vowel, nasalPairsOfCluster2, 2, 1000, 2, 2, rollback, replay);
        e.addContextRuleWithEndings(vowel, nasalPairsOfCluster1, 2, 1000, 1, 1, rollback, replay);
    }
}

// After the u vowel keys the explicit bindi is the tippi after a consonant
// and stays the bindi after the vowel letters: the vowel is typed again
// with the nasal it takes.
void addExplicitBindiAsTippi(RuleSink& e) {
    constexpr ReplayStep k3 = ReplayStep::entryKey(3);
    e.addContextRule(u"a.n,a.m,i.n,i.m", 1, 1000, 1, 1000, 2, {'M'});
    e.addContextRule(u"u.n,u.m,U.n,U.m", 1, 1000, 1, 1000, 3, {k2, kNasalOfU});
    e.addContextRule(u"oo.n,oo.m", 1, 1000, 1, 1000, 4, {k3, k2, kNasalOfU});
}

// A consonant doubled after u or U and a nasal: the nasal rule took the
// vowel back with the consonant, so the addak types the vowel again before
// itself (ਕੁੱਪ, as the addak after the other vowels leaves it).
void addAddakAfterNasalOfU(RuleSink& e) {
    constexpr ReplayStep k3 = ReplayStep::entryKey(3);
    e.addContextRule(u"unkk,ungg,unjj,unTT,unDD,untt,undd,umpp,unll,unss", 2, 1000, 2, 2, 4,
                     {k3, '\\', k0});
    e.addContextRule(u"Unkk,Ungg,Unjj,UnTT,UnDD,Untt,Undd,Umpp,Unll,Unss", 2, 1000, 2, 2, 4,
                     {k3, '\\', k0});
}

// An aspirate is doubled by typing it twice: its first key is replayed after
// the addak and the next typed h completes it.
void addAddak(RuleSink& e) {
    e.addContextRule(u"kk,gg,jj,TT,DD,tt,dd,pp,RR,ll,ss", 2, 1000, 2, 2, 2, {'\\', k0});
    e.addContextRule(u"khk,ghg,jhj,ThT,DhD,tht,dhd,php", 2, 1000, 2, 2, 3, {'\\', k0});
    e.addContextRule(u"chc", 2, 1000, 1, 1, 3, {'\\', k0});
    e.addContextRule(u"cch", 2, 1000, 1, 1, 3, {'\\', k1, k0});
}

}  // namespace

// Gurmukhi writes two consonants side by side without a virama (ਨਮਸਤੇ, ਸਕੂਲ),
// except that ਰ, ਹ and ਵ (and ਯ) join the one before them as subjoined
// letters (ਪ੍ਰ, ਨ੍ਹ, ਸ੍ਵ). The other consonants of the base tables are typed
// again as consonant signs, which join without a virama; "-" still types one.
void addConsonantsWithoutVirama(RuleSink& e, const RuleContext& context) {
    e.removeRule(Consonant,
                 u"k,kh,g,gh,NG,ch,C,chh,Ch,j,jh,NY,T,Th,D,Dh,N,t,th,d,dh,n,p,ph,b,bh,m,l,L,l*,"
                 u"sh,S,s*,s");
    e.addRuleList(
        ConsonantSign, Consonant,
        u"k,kh,g,gh,NG,ch#C,chh#Ch,j,jh,NY,T,Th,D,Dh,N,t,th,d,dh,n,,p,ph,b,bh,m,,,,l,L#l*,"
        u",,sh#S#s*,,s",
        u"\u0A15", noShift);
    addNuktaLetterVirama(e, context, u"kh*-", u"\u0A59", u"\u0A4D", ConsonantSign);
    addNuktaLetterVirama(e, context, u"ph*-", u"\u0A5E", u"\u0A4D", ConsonantSign);
}

void addPunjabiRules(RuleSink& engine, const RuleContext& context) {
    addConsonantsWithoutVirama(engine, context);
    addLettersAndSigns(engine);
    addNasalsOfU(engine);
    addNasalBeforeConsonant(engine);
    addExplicitBindiAsTippi(engine);
    addAddakAfterNasalOfU(engine);
    addAddak(engine);
}

}  // namespace talvorn
