// The skeleton every language's rules start from. Most rows are written with
// Devanagari code points and flagged to move into the script's block later.
// The steps run in this order: under one key, earlier rows are tried first.
#include "base_script_tables.h"

#include <array>
#include <mutex>

#include "recorded_rules.h"

namespace talvorn::base {

namespace {

// One row a line, as in the tables the steps come from.
// clang-format off


void addOmSign(RuleSink& e, OmSign v) {
    // U+0950 is the Devanagari om. The flag decides whether it moves to the script's own block or
    // stays as written, while the Tamil row names its block's own U+0BD0 and so needs no move.
    switch (v) {
        case OmSign::Shifted: e.addRule(Standalone, Standalone, u"OM", u"\u0950", shift); break;
        case OmSign::Tamil: e.addRule(Standalone, Standalone, u"OM", u"\u0BD0", noShift); break;
        case OmSign::None: break;
        case OmSign::Unshifted: e.addRule(Standalone, Standalone, u"OM", u"\u0950", noShift); break;
    }
}

// In these lists a comma steps to the next code point and "#" separates keys that type the same
// one. With the Candrabindu row, "M-" types U+0901, "M", ".n" and ".m" type U+0902, and ":" and
// "H" type U+0903.
void addNasalSignsAndVisarga(RuleSink& e, NasalSigns v) {
    switch (v) {
        case NasalSigns::Candrabindu:
            e.addRuleList(Sign, Sign, u"M-,M#.n#.m,:#H", u"\u0901", shift); break;
        // The plain dotted keys belong to the candrabindu U+0901 here, and "ng" joins "M" on the
        // anusvara U+0902. The Hindi row moves the dotted keys the same way.
        case NasalSigns::Bengali:
            e.addRuleList(Sign, Sign, u"M-#.n#.m,ng#M,:#H", u"\u0901", shift); break;
        // A single rule is enough where only the anusvara has keys. The row starts directly at
        // U+0902, so neither the candrabindu nor the visarga gets a key.
        case NasalSigns::Bodo: e.addRule(Sign, Sign, u"ng#M", u"\u0902", shift); break;
        case NasalSigns::Dogri: e.addRule(Sign, Sign, u"M#.n#.m", u"\u0902", shift); break;
        case NasalSigns::Hindi: e.addRuleList(Sign, Sign, u"M-#.n#.m,M,:#H", u"\u0901", shift); break;
        case NasalSigns::Kannada: e.addRuleList(Sign, Sign, u"M#.n#.m,:#H", u"\u0902", shift); break;
        case NasalSigns::Kashmiri: e.addRuleList(Sign, Sign, u"M-,M#.n#.m", u"\u0901", shift); break;
        case NasalSigns::Malayalam: e.addRuleList(Sign, Sign, u"M#m*#.n#.m,:#H", u"\u0902", shift); break;
        case NasalSigns::Modi: e.addRuleList(Sign, Sign, u"M#.n#.m,:#H", u"\U0001163D", noShift); break;
        case NasalSigns::Meitei: e.addRule(Sign, Sign, u".n", u"\uABEA", noShift); break;
        case NasalSigns::Punjabi: e.addRuleList(Sign, Sign, u".n#.m,:#H", u"\u0902", shift); break;
        case NasalSigns::Santali: e.addRule(Sign, Sign, u"M", u"\u1C78", noShift); break;
        case NasalSigns::None: break;
        // "H" is left out beside ":" because the Tamil consonant list uses it, together with "h",
        // for U+0939.
        case NasalSigns::Tamil: e.addRuleList(Sign, Sign, u"M#.n#.m,:", u"\u0902", shift); break;
    }
}

// An empty entry types nothing but still uses up a code point, so the commas hold the later keys
// in place. In the Devanagari row "E" is U+0945, the gap after it skips U+0946, and "e" lands on
// U+0947. Dropping one comma would shift every sign behind it.
void addVowelSigns(RuleSink& e, VowelSigns v) {
    switch (v) {
        case VowelSigns::Devanagari:
            e.addRuleList(VowelSign, VowelSign, u"aa#A,i,ee#I,u,oo#U,Ri,RI,E,,e#e-,ai,O#O-,,o#o-,au#ou", u"\u093E", shift);
            break;
        // "a" writes the sign U+093E instead of being silent, since the vowel a bare consonant
        // carries is typed "o" in this scheme (see InherentVowel::O).
        case VowelSigns::Bengali:
            e.addRuleList(VowelSign, VowelSign, u"a#A,i,ee#I,u,oo#U,Ri,RI,,,e#e_,oi,,,O#O-,ou#au", u"\u093E", shift);
            break;
        case VowelSigns::Bodo:
            e.addRuleList(VowelSign, VowelSign, u"a#a-#A,i,,u,,,,,,e,wi#ai,,,w#w-,wo#ou", u"\u093E", shift);
            break;
        case VowelSigns::Gujarati:
            e.addRuleList(VowelSign, VowelSign, u"aa#A,i,ee#I,u,oo#U,Ru#Ri,RU#RI,E,,e#e-,ai,O#O-,,o#o-,au#ou", u"\u093E", shift);
            break;
        case VowelSigns::Kashmiri:
            e.addRuleList(VowelSign, VowelSign, u"aa#A,i,ee#I,u#u-,oo#U#U-,Ri,RI,E,,e#e-,ai,O#O-,,o#o-,au#ou", u"\u093E", shift);
            break;
        // Short and long e and o are separate here: "e" is U+0946 and "E" is U+0947, "o" is U+094A
        // and "O" is U+094B. In the Devanagari row the capitals mean the candra signs U+0945 and
        // U+0949 instead.
        case VowelSigns::Malayalam:
            e.addRuleList(VowelSign, VowelSign, u"aa#A,i,ee#I,u,oo#U,Ri,RI,,e#e-,E,ai,,o#o-,O#O-,au#ou", u"\u093E", shift);
            break;
        // The Modi signs are consecutive from U+11630 to U+1163C, so the list has no gaps. The
        // candra vowels have no code point of their own and are built from U+11640, alone for "E"
        // and after the sign U+11630 for "O".
        case VowelSigns::Modi:
            e.addRuleList(VowelSign, VowelSign, u"aa#A,i,ee#I,u,oo#U,Ri,RI,Li-,LI-,e#e-,ai,o#o-,au#ou", u"\U00011630", noShift);
            e.addRule(VowelSign, VowelSign, u"E", u"\U00011640", noShift);
            e.addRule(VowelSign, VowelSign, u"O", u"\U00011630\U00011640", noShift);
            break;
        // The order follows the block, not the alphabet: "o" is U+ABE3, "i" U+ABE4, "aa" U+ABE5,
        // up to "ei" at U+ABE9. The independent vowels reuse these signs behind a carrier letter.
        case VowelSigns::Meitei:
            e.addRuleList(VowelSign, VowelSign, u"o#o-,i#ee,aa#A,e#e-,ou,u#oo,ei", u"\uABE3", noShift);
            break;
        case VowelSigns::Odia:
            e.addRuleList(VowelSign, VowelSign, u"aa#A,i,ee#I,u,oo#U,Ri,RI,,,e#e-,ai,,,o#o-,au#ou", u"\u093E", shift);
            break;
        case VowelSigns::Punjabi:
            e.addRuleList(VowelSign, VowelSign, u"aa#A,i,ee#I,u,oo#U,,,,,e#e-,ai,,,o#o-,au#ou", u"\u093E", shift);
            break;
        // The Ol Chiki vowels lie five code points apart, with consonants between them, so each
        // has a rule of its own. They are full letters, and the independent vowels type the same
        // code points.
        case VowelSigns::Santali:
            e.addRule(VowelSign, VowelSign, u"a", u"\u1C5F", noShift);
            e.addRule(VowelSign, VowelSign, u"i", u"\u1C64", noShift);
            e.addRule(VowelSign, VowelSign, u"u", u"\u1C69", noShift);
            e.addRule(VowelSign, VowelSign, u"e", u"\u1C6E", noShift);
            e.addRule(VowelSign, VowelSign, u"O", u"\u1C73", noShift);
            break;
        // These six letters are also entries of the Sora consonant list, at the same code points
        // U+110E2 to U+110E7. A change to one list has to be made in the other.
        case VowelSigns::Sora:
            e.addRuleList(VowelSign, VowelSign, u"a,E,i,u,o,e", u"\U000110E2", noShift);
            break;
        case VowelSigns::Tamil:
            e.addRuleList(VowelSign, VowelSign, u"aa#A,i,ee#I#ii,u,oo#U#uu,,,,e#e-,E#ae,ai,,o#o-,O#oa,au#ou#ow", u"\u093E", shift);
            // U+0BD7, the Tamil au length mark, lies outside the run of signs above. It is written
            // in its final block, hence noShift.
            e.addRule(VowelSign, VowelSign, u"aU", u"\u0BD7", noShift);
            break;
        case VowelSigns::Telugu:
            e.addRuleList(VowelSign, VowelSign, u"aa#A,i,ee#I,u,oo#U,Ri,RI,,e#e-,E,ai,,o#o-,O#O-,au#ou", u"\u093E", shift);
            break;
    }
}

// The keys end in "-" so that a plain "Li" stays free for the consonant L followed by the vowel i.
// The two entries are U+0962 and U+0963.
void addVocalicLSigns(RuleSink& e, VocalicLSigns v) {
    switch (v) {
        case VocalicLSigns::Gujarati: e.addRuleList(VowelSign, VowelSign, u"Lu-#Li-,LU-#LI-", u"\u0962", shift); break;
        case VocalicLSigns::Malayalam: e.addRuleList(VowelSign, VowelSign, u"Li-#L*i-,LI-#L*I-", u"\u0962", shift); break;
        case VocalicLSigns::None: break;
        case VocalicLSigns::Devanagari:
        case VocalicLSigns::Telugu: e.addRuleList(VowelSign, VowelSign, u"Li-,LI-", u"\u0962", shift); break;
    }
    // Telugu shares the two signs above and adds its length marks U+0C55 for "e_" and U+0C56 for
    // "aI", written in the Telugu block and therefore not moved.
    if (v == VocalicLSigns::Telugu) e.addRuleList(VowelSign, VowelSign, u"e_,aI", u"\u0C55", noShift);
}

// By the Unicode rules a non-joiner after the virama keeps the virama visible, and a joiner asks
// for the half form of the consonant. For Virama::None the text is empty, which leaves "-" with
// nothing to type and the two longer keys with the bare joiner characters.
void addExplicitVirama(RuleSink& e, Virama v) {
    Text virama = viramaOf(v);
    e.addRule(VowelSign, VowelSign, u"-", virama, shift);
    e.addRule(VowelSign, VowelSign, u"---", virama + u"\u200C", shift);
    e.addRule(VowelSign, VowelSign, u"--", virama + u"\u200D", shift);
}

// The zero width non-joiner and joiner alone, for the scripts that join
// letters through a virama. They keep the word going like a sign; the keys
// followed by "-", or doubled, type themselves.
void addJoiners(RuleSink& e, Virama v) {
    if (v == Virama::None) return;
    e.addRule(Sign, Sign, u"^", u"\u200C", noShift);
    e.addRule(Sign, Sign, u"`", u"\u200D", noShift);
    e.addRule(Symbol, Symbol, u"^-#^^", u"^", noShift);
    e.addRule(Symbol, Symbol, u"`-#``", u"`", noShift);
}

// A bare consonant already carries this vowel, so its key has an empty text: "k" then "a" leaves
// just the letter. Santali has no such vowel in its letters, so "o" writes U+1C5A there.
void addInherentVowel(RuleSink& e, InherentVowel v) {
    switch (v) {
        case InherentVowel::O: e.addRule(VowelSign, VowelSign, u"o#o-", u"", noShift); break;
        case InherentVowel::Santali: e.addRule(VowelSign, VowelSign, u"o", u"\u1C5A", noShift); break;
        case InherentVowel::None: break;
        case InherentVowel::A: e.addRule(VowelSign, VowelSign, u"a#a-", u"", noShift); break;
    }
}

// The lists mirror the vowel signs, with the inherent vowel first at U+0905, so "aa" is U+0906 and
// "au" U+0914. Vocalic rr and ll are not in this run: they sit at U+0960 and U+0961 and come from
// addVocalicRrAndLlVowels.
void addIndependentVowels(RuleSink& e, IndependentVowels v) {
    switch (v) {
        case IndependentVowels::Devanagari:
            e.addRuleList(Vowel, Vowel, u"a#a-,aa#A,i,ee#I,u,oo#U,Ri,Li-,E,,e#e-,ai,O#O-,,o#o-,au#ou", u"\u0905", shift);
            break;
        case IndependentVowels::Bengali:
            e.addRuleList(Vowel, Vowel, u"o#o-,a#A,i,ee#I,u,oo#U,Ri,Li-,,,e#e-,oi,,,O#O-,ou#au", u"\u0905", shift);
            break;
        case IndependentVowels::Bodo:
            e.addRuleList(Vowel, Vowel, u"o#o-,a#a-#A,i,,u,,,,,,e,wi#ai,,,w#w-,wo#ou", u"\u0905", shift);
            // "I" and "y" type the letter U+092F, and the five gaps lead to "O" at U+0935. The
            // Bodo consonant list leaves both slots empty, so these rows are what gives the two
            // letters their keys.
            e.addRuleList(Vowel, Vowel, u"I#y,,,,,,O", u"\u092F", shift);
            e.addRule(Vowel, Vowel, u"Ia#ya", u"\u092F\u093E", noShift);
            e.addRule(Vowel, Vowel, u"Oa", u"\u0935\u093E", noShift);
            break;
        case IndependentVowels::Gujarati:
            e.addRuleList(Vowel, Vowel, u"a#a-,aa#A,i,ee#I,u,oo#U,Ru#Ri,Lu-#Li-,E,,e#e-,ai,O#O-,,o#o-,au#ou", u"\u0905", shift);
            break;
        case IndependentVowels::Kashmiri:
            e.addRuleList(Vowel, Vowel, u"a#a-,aa#A,i,ee#I,u#u-,oo#U#U-,Ri,Li-,E,,e#e-,ai,O#O-,,o#o-,au#ou", u"\u0905", shift);
            break;
        case IndependentVowels::Malayalam:
            e.addRuleList(Vowel, Vowel, u"a#a-,aa#A,i,ee#I,u,oo#U,Ri,Li-#L*i-,,e#e-,E,ai,,o#o-,O#O-,au#ou", u"\u0905", shift);
            break;
        // This run already holds "RI" and "LI-", at U+11607 and U+11609, because the Modi block
        // keeps them among its vowels. "E" and "O" are the letters U+11600 and U+11601 with the
        // candra sign U+11640 added.
        case IndependentVowels::Modi:
            e.addRuleList(Vowel, Vowel, u"a#a-,aa#A,i,ee#I,u,oo#U,Ri,RI,Li-,LI-,e#e-,ai,o#o-,au#ou", u"\U00011600", noShift);
            e.addRule(Vowel, Vowel, u"E", u"\U00011600\U00011640", noShift);
            e.addRule(Vowel, Vowel, u"O", u"\U00011601\U00011640", noShift);
            break;
        // Only u, i and a have letters here, at U+ABCE, U+ABCF and U+ABD1; the gap skips U+ABD0,
        // which is the consonant "ph". The other vowels are written as the letter U+ABD1 followed
        // by the vowel sign.
        case IndependentVowels::Meitei:
            e.addRuleList(Vowel, Vowel, u"u,i,,a", u"\uABCE", noShift);
            e.addRule(Vowel, Vowel, u"aa#A", u"\uABD1\uABE5", noShift);
            e.addRule(Vowel, Vowel, u"ee", u"\uABD1\uABE4", noShift);
            e.addRule(Vowel, Vowel, u"oo", u"\uABD1\uABE8", noShift);
            e.addRule(Vowel, Vowel, u"e#e-", u"\uABD1\uABE6", noShift);
            e.addRule(Vowel, Vowel, u"ei", u"\uABD1\uABE9", noShift);
            e.addRule(Vowel, Vowel, u"o", u"\uABD1\uABE3", noShift);
            e.addRule(Vowel, Vowel, u"ou", u"\uABD1\uABE7", noShift);
            break;
        case IndependentVowels::Odia:
            e.addRuleList(Vowel, Vowel, u"a#a-,aa#A,i,ee#I,u,oo#U,Ri,Li-,,,e#e-,ai,,,o#o-,au#ou", u"\u0905", shift);
            break;
        case IndependentVowels::Punjabi:
            e.addRuleList(Vowel, Vowel, u"a#a-,aa#A,i,ee#I,u,oo#U,,,,,e#e-,ai,,,o#o-,au#ou", u"\u0905", shift);
            break;
        case IndependentVowels::Santali:
            e.addRule(Vowel, Vowel, u"o", u"\u1C5A", noShift);
            e.addRule(Vowel, Vowel, u"a", u"\u1C5F", noShift);
            e.addRule(Vowel, Vowel, u"i", u"\u1C64", noShift);
            e.addRule(Vowel, Vowel, u"u", u"\u1C69", noShift);
            e.addRule(Vowel, Vowel, u"e", u"\u1C6E", noShift);
            e.addRule(Vowel, Vowel, u"O", u"\u1C73", noShift);
            break;
        case IndependentVowels::None: break;
        case IndependentVowels::Tamil:
            e.addRuleList(Vowel, Vowel, u"a#a-,aa#A,i,ee#I#ii,u,oo#U#uu,,,,e#e-,E#ae,ai,,o#o-,O#oa,au#ou#ow", u"\u0905", shift);
            break;
        case IndependentVowels::Telugu:
            e.addRuleList(Vowel, Vowel, u"a#a-,aa#A,i,ee#I,u,oo#U,Ri,Li-,,e#e-,E,ai,,o#o-,O#O-,au#ou", u"\u0905", shift);
            break;
    }
}

// The run starts at U+0960 for vocalic rr and continues at U+0961 for vocalic ll. Only the keys
// differ between the variations, and they match those of the corresponding vowel signs.
void addVocalicRrAndLlVowels(RuleSink& e, VocalicRrAndLl v) {
    switch (v) {
        case VocalicRrAndLl::Gujarati: e.addRuleList(Vowel, Vowel, u"RU#RI,LU-#LI-", u"\u0960", shift); break;
        case VocalicRrAndLl::Malayalam: e.addRuleList(Vowel, Vowel, u"RI,LI-#L*I-", u"\u0960", shift); break;
        case VocalicRrAndLl::None: break;
        case VocalicRrAndLl::Devanagari: e.addRuleList(Vowel, Vowel, u"RI,LI-", u"\u0960", shift); break;
    }
}

void addNukta(RuleSink& e) {
    e.addRule(Nukta, Consonant, u"*", u"\u093C", shift);
    // After a consonant and its nukta, "-" is the virama, not the literal asterisk.
    e.addRule(VowelSign, VowelSign, u"*-", u"\u093C\u094D", shift);
    // "*-" also has a row above, and that one is tried first because it is added first. Swapping
    // them would put the literal asterisk ahead of nukta and virama.
    e.addRule(Symbol, Symbol, u"*-#**", u"*", noShift);
}

// The Devanagari row runs from U+0915 to U+0939, and its gaps skip U+0929, U+0931 and U+0934. Rows
// based on U+0915 must keep every position even for letters the language lacks: "p" is the 22nd
// entry and must land on U+092A.
void addConsonants(RuleSink& e, Consonants v) {
    switch (v) {
        case Consonants::Devanagari:
            e.addRuleList(Consonant, Consonant, u"k,kh,g,gh,NG,ch#C,chh#Ch,j,jh#z,NY,T,Th,D,Dh,N,t,th,d,dh,n,,p,ph#f,b,bh,m,y,r#R,,l,L,,v#w,sh#S,Sh,s,h", u"\u0915", shift);
            break;
        // The keys follow the Assamese sounds: "s" and "sh" sit on U+091A and U+091B, while "x" is
        // U+0938. The slots of r and v stay empty, so this step gives those letters no key.
        case Consonants::Assamese:
            e.addRuleList(Consonant, Consonant, u"k,kh,g,gh,NG,s,sh,j,jh,NY,T,Th,D,Dh,N,t,th,d,dh,n,,p,ph#f,b,bh#vh,m,z,,,l,,,,xh#X,Xh,x,h", u"\u0915", shift);
            break;
        case Consonants::Bengali:
            e.addRuleList(Consonant, Consonant, u"k,kh,g,gh,NG,ch#C,chh#Ch,j,jh,NY,T,Th,D,Dh,N,t,th,d,dh,n,,p,ph#f,b#w,bh#v,m,z,r,,l,,,,sh#S,Sh,s,h", u"\u0915", shift);
            break;
        // Where Bodo has one sound for a pair, both spellings share the aspirated letter: "k" and
        // "kh" type U+0916, "t" and "th" U+0925, "p" and "ph" U+092B.
        case Consonants::Bodo:
            e.addRuleList(Consonant, Consonant, u",k#kh,g,,NG,,,j,,,,,,,,,t#th,d,dh,n,,,p#ph#f,b,,m,,r,,l,,,,,,s,h", u"\u0915", shift);
            break;
        case Consonants::Kashmiri:
            e.addRuleList(Consonant, Consonant, u"k,kh,g,,NG,ch#C,chh#Ch,j,,NY,T,Th,D,,N,t,th,d,,n,,p,ph#f,b,,m,y,r#R,,l,,,v#w,sh#S,Sh,s,h", u"\u0915", shift);
            break;
        // The dental letters are "th" and "thh" here, U+0924 and U+0925, and a lone "t" has no
        // entry. "sh" is U+0937, where the Devanagari row has U+0936.
        case Consonants::Malayalam:
            e.addRuleList(Consonant, Consonant, u"k,kh,g,gh,ng#n*g,ch#C,chh#Ch,j,jh#z,nj#n*j,T,Th,D,Dh,N,th,thh,d,dh,n,,p,ph#f,b,bh,m,y,r#R,rr,l,L,zh,v#w,S,sh,s,h", u"\u0915", shift);
            break;
        case Consonants::Manipuri:
            e.addRuleList(Consonant, Consonant, u"k,kh,g,gh,NG,ch#C,chh#Ch,j,jh,NY,T,Th,D,Dh,N,t,th,d,dh,n,,p,ph#f,b,bh,m,z,r,,l,,,,sh#S,Sh,s,h", u"\u0915", shift);
            break;
        // The Modi block has no unused slots between its consonants, so the list has no gaps, and
        // "L" comes last because its letter U+1162F follows h.
        case Consonants::Modi:
            e.addRuleList(Consonant, Consonant, u"k,kh,g,gh,NG,ch#C,chh#Ch,j,jh#z,NY,T,Th,D,Dh,N,t,th,d,dh,n,p,ph#f,b,bh,m,y,r#R,l,v#w,sh#S,Sh,s,h,L", u"\U0001160E", noShift);
            break;
        // The gaps skip U+ABCE, U+ABCF and U+ABD1, the vowel letters that addIndependentVowels
        // types.
        case Consonants::Meitei:
            e.addRuleList(Consonant, Consonant, u"k,s,l,m,p,n,ch#c,t,kh,ng,th,w#v,y,h,,,ph,,g,jh,r,b,j,d,gh,dh,bh", u"\uABC0", noShift);
            break;
        // "l*" and "s*" are second keys for U+0933 and U+0936, matching how Gurmukhi writes these
        // letters: the letter for l or s with a nukta below.
        case Consonants::Punjabi:
            e.addRuleList(Consonant, Consonant, u"k,kh,g,gh,NG,ch#C,chh#Ch,j,jh,NY,T,Th,D,Dh,N,t,th,d,dh,n,,p,ph,b,bh,m,y,r,,l,L#l*,,v#w,sh#S#s*,,s,h", u"\u0915", shift);
            break;
        // The gaps fall on U+1C5F, U+1C64, U+1C69, U+1C6E and U+1C73, which are the vowels. Moving
        // an entry across a gap would put a consonant key on a vowel.
        case Consonants::Santali:
            e.addRuleList(Consonant, Consonant, u"t,g#k',Ng,l,,k,j#c',m,w,,s,h,Ny,r,,ch,d#t',N,y,,p,D,n,R,,T,b#p',v,H", u"\u1C5B", noShift);
            break;
        // The vowels are part of this list because Sora writes them as letters in the same run:
        // after 18 consonants "a" is U+110E2, and "x" closes the list at U+110E8.
        case Consonants::Sora:
            e.addRuleList(Consonant, Consonant, u"s,t,b,ch,d,g,m,Ng,l,n,v,p,y,r,h,k,j,Ny,a,E,i,u,o,e,x", u"\U000110D0", noShift);
            break;
        // Tamil has one letter for a whole series of stops, so "k", "kh", "g" and "gh" share
        // U+0915 and the three slots behind it stay empty. "ph" and "f" are missing here because
        // addConjunctShortcuts spells them with two letters.
        case Consonants::Tamil:
            e.addRuleList(Consonant, Consonant, u"k#kh#g#gh#c#K#C#G,,,,NG,ch,,j,,NY#Gn#gn,t#d#T#D,,,,N,th#dh#Th#Dh,,,,n#nh,nH,p#b,,,,m,y,r,R,l,L,z#zh,v#w,Sh,sh,S#s,h#H", u"\u0915", shift);
            break;
        case Consonants::Telugu:
            e.addRuleList(Consonant, Consonant, u"k,kh,g,gh,NG,ch#C,chh#Ch,j,jh#z,NY,T,Th,D,Dh,N,t,th,d,dh,n,,p,ph#f,b,bh,m,y,r,.r,l,L,.L,v#w,sh#S,Sh,s,h", u"\u0915", shift);
            break;
    }
}

// Each key types a whole cluster, consonant, virama, consonant: "Gy" is j and NY, and the second
// cluster is k and Sh. The latter has a key per language, "x", "kkh" or "khy".
void addConjunctShortcuts(RuleSink& e, ConjunctShortcuts v) {
    switch (v) {
        case ConjunctShortcuts::Devanagari:
            e.addRule(Consonant, Consonant, u"Gy", u"\u091C\u094D\u091E", shift);
            e.addRule(Consonant, Consonant, u"x", u"\u0915\u094D\u0937", shift);
            break;
        case ConjunctShortcuts::Bengali:
            e.addRule(Consonant, Consonant, u"Gy", u"\u091C\u094D\u091E", shift);
            e.addRule(Consonant, Consonant, u"kkh", u"\u0915\u094D\u0937", shift);
            break;
        case ConjunctShortcuts::Assamese:
            e.addRule(Consonant, Consonant, u"Gy", u"\u091C\u094D\u091E", shift);
            e.addRule(Consonant, Consonant, u"khy", u"\u0915\u094D\u0937", shift);
            break;
        case ConjunctShortcuts::Gujarati:
            e.addRule(Consonant, Consonant, u"Gn#Gy", u"\u091C\u094D\u091E", shift);
            e.addRule(Consonant, Consonant, u"x", u"\u0915\u094D\u0937", shift);
            break;
        // The clusters are spelled with Modi letters and the Modi virama U+1163F. They must agree
        // with the Modi consonant list, where "j" is U+11615 and "Sh" is U+1162C.
        case ConjunctShortcuts::Modi:
            e.addRule(Consonant, Consonant, u"Gy", u"\U00011615\U0001163F\U00011617", shift);
            e.addRule(Consonant, Consonant, u"x", u"\U0001160E\U0001163F\U0001162C", shift);
            break;
        // Sounds without a Tamil letter are written with the aytham U+0B83 before a related
        // letter: "f" is U+0B83 and U+0BAA. These rows are in final Tamil code points, while "x"
        // is written in Devanagari ones and must be moved.
        case ConjunctShortcuts::Tamil:
            e.addRule(Consonant, Consonant, u"ph#f", u"\u0B83\u0BAA", noShift);
            e.addRule(Consonant, Consonant, u"X", u"\u0B83\u0BB8", noShift);
            e.addRule(Consonant, Consonant, u"Z", u"\u0B83\u0B9C", noShift);
            e.addRule(Consonant, Consonant, u"x", u"\u0915\u094D\u0937", shift);
            break;
        case ConjunctShortcuts::None: break;
    }
}

// The rupee sign stands where a word starts; after a vowel, inside a word,
// R and s are the letters they type (कुर्सी). There the first rule under Rs
// holds, which keeps the counts of the word going, where the sign counts
// nothing (as every symbol does); the context rule then types the letters
// instead: s again after the virama key, which joins it to R's consonant as
// a cluster would and keeps the two keys from meeting again. In Tamil the
// letter after ற is ச (முயற்சி); Gurmukhi, whose consonants stand side by
// side, keeps the keys apart with one that types nothing.
// Sora, whose R types nothing and whose rules have no context rule, keeps
// the sign alone.
void addRupeeSign(RuleSink& e, Consonants consonants) {
    if (consonants == Consonants::Sora) {
        e.addRule(Symbol, Symbol, u"Rs", u"\u20B9", noShift);
        return;
    }
    // This row has to stay ahead of the next one: rows under one key are tried in the order they
    // are added, and the context rule below depends on the first.
    e.addRule(AfterVowel, Symbol, u"Rs", u"\u20B9", noShift);
    e.addRule(Symbol, Symbol, u"Rs", u"\u20B9", noShift);
    // This default serves every consonant set but Tamil and Punjabi, which replace it below; Sora
    // has already returned. "-" is the virama key from addExplicitVirama, so changing that key
    // means changing these steps too.
    ReplaySteps letters = {'-', 's'};
    if (consonants == Consonants::Tamil) letters = {'-', 'c', 'h'};
    if (consonants == Consonants::Punjabi) letters = {' ', 's'};
    e.addContextRule(u"Rs", 1, 1000, 1, 1000, 1, letters);
}

void addPunctuation(RuleSink& e, bool literalColon, Consonants consonants) {
    // The danda and double danda are shared by the Indic scripts and encoded only in the
    // Devanagari block, so they must not be moved.
    e.addRule(Symbol, Symbol, u"|", u"\u0964", noShift);
    e.addRule(Symbol, Symbol, u"||", u"\u0965", noShift);
    addRupeeSign(e, consonants);
    e.addRule(Symbol, Symbol, u"+-", u"\u5350", noShift);
    // The bar and the hyphen need a second key because "|" alone types the danda and "-" the
    // virama.
    e.addRule(Symbol, Symbol, u"|-", u"|", noShift);
    e.addRule(Symbol, Symbol, u"-_", u"-", noShift);
    // The sign tables use ":" for the visarga in many variations, so a plain colon needs keys of
    // its own there.
    if (literalColon) e.addRule(Symbol, Symbol, u":-#::", u":", noShift);
}

void addDigits(RuleSink& e, Digits v, bool digitInEnglish) {
    // These defaults hold for Devanagari and Tamil, whose cases leave them untouched: U+0966 is
    // the Devanagari zero, and the move to the script's block turns it into that script's zero.
    const char16_t* nativeBase = u"\u0966";
    bool nativeShift = shift;
    switch (v) {
        case Digits::Modi: nativeBase = u"\U00011650"; nativeShift = noShift; break;
        case Digits::Meitei: nativeBase = u"\uABF0"; break;
        case Digits::Santali: nativeBase = u"\u1C50"; nativeShift = noShift; break;
        case Digits::Sora: nativeBase = u"\U000110F0"; nativeShift = noShift; break;
        // The extra keys type the Tamil signs for ten, a hundred and a thousand, U+0BF0 to U+0BF2.
        // They are added only when the plain digit keys type native digits; the digits themselves
        // follow below in both cases.
        case Digits::Tamil:
            if (!digitInEnglish) e.addRuleList(Symbol, Symbol, u"1@,1*,1'", u"\u0BF0", noShift);
            break;
        case Digits::Devanagari: break;
    }
    const char16_t* plainKeys = u"0,1,2,3,4,5,6,7,8,9";
    const char16_t* dashedKeys = u"0-,1-,2-,3-,4-,5-,6-,7-,8-,9-";
    // The setting swaps which keys get which digits, so both kinds can always be typed. With
    // native digits on the plain keys of a Devanagari language, "5" types U+096B and "5-" types 5;
    // with digitInEnglish it is the other way round.
    if (!digitInEnglish) {
        e.addRuleList(Symbol, Symbol, plainKeys, nativeBase, nativeShift);
        e.addRuleList(Symbol, Symbol, dashedKeys, u"0", shift);
    } else {
        e.addRuleList(Symbol, Symbol, dashedKeys, nativeBase, nativeShift);
        e.addRuleList(Symbol, Symbol, plainKeys, u"0", shift);
    }
}

// clang-format on

}  // namespace

Text viramaOf(Virama virama) {
    switch (virama) {
        case Virama::Modi:
            return u"\U0001163F";
        case Virama::MeeteiMayek:
            return u"\uABED";
        case Virama::None:
            return u"";
        case Virama::Devanagari:
            break;
    }
    // Reached only for Virama::Devanagari, which also serves the scripts whose virama is found by
    // moving U+094D into their block.
    return u"\u094D";
}

namespace {

// The rules of one variation of a step, recorded the first time a language
// takes them: a switch adds them already split and packed. No step has as
// many variations.
constexpr size_t kVariations = 32;
// The flag and the rules belong together: the rules may be read only after the flag's call has
// finished. A once_flag can be neither copied nor moved, so these records stay in their array.
struct RecordedVariation {
    std::once_flag recorded;
    RecordedRules rules;
};
using RecordedStep = std::array<RecordedVariation, kVariations>;

// Adds the variation's rules of the step to the store; write gives them to a sink.
template <typename Write>
void addStep(RuleStore& store, RecordedStep& step, size_t variation, Write&& write) {
    // An index past the array is not an error: the rules go straight to the store and are split
    // anew on each call. This keeps the lookup below within bounds if a step ever gets more
    // variations.
    if (variation >= kVariations) {
        write(store);
        return;
    }
    RecordedVariation& recorded = step[variation];
    // When several threads ask for the same variation, one records it and the others wait here
    // until it is done. Later calls skip write altogether, so whatever write reads must be fixed
    // by the step and the variation number.
    std::call_once(recorded.recorded, [&] { write(recorded.rules); });
    recorded.rules.addTo(store);
}

}  // namespace

void addBaseScriptRules(RuleStore& store, const Tables& tables, bool digitInEnglish) {
    // The recordings are static and therefore shared by every store and language for the life of
    // the process. Each step needs an array of its own, since a variation number has a meaning
    // only within its step.
    static RecordedStep avagraha, omSign, nasalSigns, vowelSigns, vocalicLSigns, explicitVirama,
        inherentVowel, independentVowels, vocalicRrAndLl, nukta, consonants, conjunctShortcuts,
        punctuation, joiners, digits;
    const Tables& t = tables;
    addStep(store, avagraha, 0,
            [](RuleSink& e) { e.addRule(Standalone, Standalone, u".a", u"\u093D", shift); });
    addStep(store, omSign, size_t(t.omSign), [&](RuleSink& e) { addOmSign(e, t.omSign); });
    addStep(store, nasalSigns, size_t(t.nasalSigns),
            [&](RuleSink& e) { addNasalSignsAndVisarga(e, t.nasalSigns); });
    addStep(store, vowelSigns, size_t(t.vowelSigns),
            [&](RuleSink& e) { addVowelSigns(e, t.vowelSigns); });
    addStep(store, vocalicLSigns, size_t(t.vocalicLSigns),
            [&](RuleSink& e) { addVocalicLSigns(e, t.vocalicLSigns); });
    addStep(store, explicitVirama, size_t(t.virama),
            [&](RuleSink& e) { addExplicitVirama(e, t.virama); });
    // This step comes before the independent vowels, so under "a" the silent vowel is tried ahead
    // of the letter U+0905.
    addStep(store, inherentVowel, size_t(t.inherentVowel),
            [&](RuleSink& e) { addInherentVowel(e, t.inherentVowel); });
    addStep(store, independentVowels, size_t(t.independentVowels),
            [&](RuleSink& e) { addIndependentVowels(e, t.independentVowels); });
    addStep(store, vocalicRrAndLl, size_t(t.vocalicRrAndLl),
            [&](RuleSink& e) { addVocalicRrAndLlVowels(e, t.vocalicRrAndLl); });
    // A language without a nukta skips the step, so its "*" keys get no rules from here. The step
    // has a single form, hence the fixed variation 0.
    if (t.nukta) addStep(store, nukta, 0, [](RuleSink& e) { addNukta(e); });
    addStep(store, consonants, size_t(t.consonants),
            [&](RuleSink& e) { addConsonants(e, t.consonants); });
    addStep(store, conjunctShortcuts, size_t(t.conjunctShortcuts),
            [&](RuleSink& e) { addConjunctShortcuts(e, t.conjunctShortcuts); });
    // The rules depend on two values, so both go into the number; with the consonants alone, the
    // first language to record would fix the colon rows for all others. The 14 consonant sets use
    // 0 to 27, and a 17th would start at 32, beyond kVariations.
    addStep(store, punctuation, size_t(t.consonants) * 2 + t.literalColon,
            [&](RuleSink& e) { addPunctuation(e, t.literalColon, t.consonants); });
    // The number is the virama's, as for explicitVirama, but the rules differ, so the two steps
    // must not share an array.
    addStep(store, joiners, size_t(t.virama), [&](RuleSink& e) { addJoiners(e, t.virama); });
    // The digit set and the setting are packed together for the same reason: Tamil is 5, giving 10
    // with native digits on the plain keys and 11 with digitInEnglish.
    addStep(store, digits, size_t(t.digits) * 2 + digitInEnglish,
            [&](RuleSink& e) { addDigits(e, t.digits, digitInEnglish); });
}

}  // namespace talvorn::base
