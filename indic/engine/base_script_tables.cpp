// The skeleton every language's rules start from. Most rows are written with
// Devanagari code points and flagged to move into the script's block later.
// The steps run in this order: under one key, earlier rows are tried first.
#include "indic_engine.h"
#include "language_numbers.h"

namespace talvorn {

namespace {

using namespace lang;
constexpr bool shift = true;
constexpr bool noShift = false;

const char16_t* viramaOf(int32_t language) {
    switch (language) {
        case MarathiModi: return u"\U0001163F";
        case Meitei: return u"\uABED";
        case Santali: case Sora: return u"";
        default: return u"\u094D";
    }
}

void addOmSign(CIndicEngine& e, int32_t language) {
    switch (language) {
        case Gujarati: e.addRule(8, 8, u"OM", u"\u0950", shift); break;
        case Tamil: e.addRule(8, 8, u"OM", u"\u0BD0", noShift); break;
        case Kannada: case Malayalam: case Telugu: break;
        default: e.addRule(8, 8, u"OM", u"\u0950", noShift); break;
    }
}

void addNasalSignsAndVisarga(CIndicEngine& e, int32_t language) {
    switch (language) {
        case Gujarati: case Konkani: case Maithili: case Marathi: case Nepali: case Odia:
        case Sanskrit: case Sindhi: case Telugu:
            e.addRuleList(1, 1, u"M-,M#.n#.m,:#H", u"\u0901", shift); break;
        case Assamese: case Bengali: case Manipuri:
            e.addRuleList(1, 1, u"M-#.n#.m,ng#M,:#H", u"\u0901", shift); break;
        case Bodo: e.addRule(1, 1, u"ng#M", u"\u0902", shift); break;
        case Dogri: e.addRule(1, 1, u"M#.n#.m", u"\u0902", shift); break;
        case Hindi: e.addRuleList(1, 1, u"M-#.n#.m,M,:#H", u"\u0901", shift); break;
        case Kannada: e.addRuleList(1, 1, u"M#.n#.m,:#H", u"\u0902", shift); break;
        case Kashmiri: e.addRuleList(1, 1, u"M-,M#.n#.m", u"\u0901", shift); break;
        case Malayalam: e.addRuleList(1, 1, u"M#m*#.n#.m,:#H", u"\u0902", shift); break;
        case MarathiModi: e.addRuleList(1, 1, u"M#.n#.m,:#H", u"\U0001163D", noShift); break;
        case Meitei: e.addRule(1, 1, u".n", u"\uABEA", noShift); break;
        case Punjabi: e.addRuleList(1, 1, u".n#.m,:#H", u"\u0902", shift); break;
        case Santali: e.addRule(1, 1, u"M", u"\u1C78", noShift); break;
        case Sora: break;
        case Tamil: e.addRuleList(1, 1, u"M#.n#.m,:", u"\u0902", shift); break;
        default: break;
    }
}

void addVowelSigns(CIndicEngine& e, int32_t language) {
    switch (language) {
        case Dogri: case Hindi: case Kannada: case Konkani: case Maithili: case Marathi:
        case Nepali: case Sanskrit: case Sindhi:
        default:
            e.addRuleList(2, 2, u"aa#A,i,ee#I,u,oo#U,Ri,RI,E,,e#e-,ai,O#O-,,o#o-,au#ou", u"\u093E", shift);
            break;
        case Assamese: case Bengali: case Manipuri:
            e.addRuleList(2, 2, u"a#A,i,ee#I,u,oo#U,Ri,RI,,,e#e_,oi,,,O#O-,ou#au", u"\u093E", shift);
            break;
        case Bodo:
            e.addRuleList(2, 2, u"a#a-#A,i,,u,,,,,,e,wi#ai,,,w#w-,wo#ou", u"\u093E", shift);
            break;
        case Gujarati:
            e.addRuleList(2, 2, u"aa#A,i,ee#I,u,oo#U,Ru#Ri,RU#RI,E,,e#e-,ai,O#O-,,o#o-,au#ou", u"\u093E", shift);
            break;
        case Kashmiri:
            e.addRuleList(2, 2, u"aa#A,i,ee#I,u#u-,oo#U#U-,Ri,RI,E,,e#e-,ai,O#O-,,o#o-,au#ou", u"\u093E", shift);
            break;
        case Malayalam:
            e.addRuleList(2, 2, u"aa#A,i,ee#I,u,oo#U,Ri,RI,,e#e-,E,ai,,o#o-,O#O-,au#ou", u"\u093E", shift);
            break;
        case MarathiModi:
            e.addRuleList(2, 2, u"aa#A,i,ee#I,u,oo#U,Ri,RI,Li-,LI-,e#e-,ai,o#o-,au#ou", u"\U00011630", noShift);
            e.addRule(2, 2, u"E", u"\U00011640", noShift);
            e.addRule(2, 2, u"O", u"\U00011630\U00011640", noShift);
            break;
        case Meitei:
            e.addRuleList(2, 2, u"o#o-,i#ee,aa#A,e#e-,ou,u#oo,ei", u"\uABE3", noShift);
            break;
        case Odia:
            e.addRuleList(2, 2, u"aa#A,i,ee#I,u,oo#U,Ri,RI,,,e#e-,ai,,,o#o-,au#ou", u"\u093E", shift);
            break;
        case Punjabi:
            e.addRuleList(2, 2, u"aa#A,i,ee#I,u,oo#U,,,,,e#e-,ai,,,o#o-,au#ou", u"\u093E", shift);
            break;
        case Santali:
            e.addRule(2, 2, u"a", u"\u1C5F", noShift);
            e.addRule(2, 2, u"i", u"\u1C64", noShift);
            e.addRule(2, 2, u"u", u"\u1C69", noShift);
            e.addRule(2, 2, u"e", u"\u1C6E", noShift);
            e.addRule(2, 2, u"O", u"\u1C73", noShift);
            break;
        case Sora:
            e.addRuleList(2, 2, u"a,E,i,u,o,e", u"\U000110E2", noShift);
            break;
        case Tamil:
            e.addRuleList(2, 2, u"aa#A,i,ee#I#ii,u,oo#U#uu,,,,e#e-,E#ae,ai,,o#o-,O#oa,au#ou#ow", u"\u093E", shift);
            e.addRule(2, 2, u"aU", u"\u0BD7", noShift);
            break;
        case Telugu:
            e.addRuleList(2, 2, u"aa#A,i,ee#I,u,oo#U,Ri,RI,,e#e-,E,ai,,o#o-,O#O-,au#ou", u"\u093E", shift);
            break;
    }
}

void addVocalicLSigns(CIndicEngine& e, int32_t language) {
    switch (language) {
        case Gujarati: e.addRuleList(2, 2, u"Lu-#Li-,LU-#LI-", u"\u0962", shift); break;
        case Malayalam: e.addRuleList(2, 2, u"Li-#L*i-,LI-#L*I-", u"\u0962", shift); break;
        case Bodo: case MarathiModi: case Meitei: case Punjabi: case Santali: case Sora: case Tamil:
            break;
        default: e.addRuleList(2, 2, u"Li-,LI-", u"\u0962", shift); break;
    }
    if (language == Telugu) e.addRuleList(2, 2, u"e_,aI", u"\u0C55", noShift);
}

void addExplicitVirama(CIndicEngine& e, int32_t language) {
    Text virama = viramaOf(language);
    e.addRule(2, 2, u"-", virama, shift);
    e.addRule(2, 2, u"---", virama + u"\u200C", shift);
    e.addRule(2, 2, u"--", virama + u"\u200D", shift);
}

void addInherentVowel(CIndicEngine& e, int32_t language) {
    switch (language) {
        case Assamese: case Bengali: case Bodo: case Manipuri: e.addRule(2, 2, u"o#o-", u"", noShift); break;
        case Santali: e.addRule(2, 2, u"o", u"\u1C5A", noShift); break;
        case Sora: break;
        default: e.addRule(2, 2, u"a#a-", u"", noShift); break;
    }
}

void addIndependentVowels(CIndicEngine& e, int32_t language) {
    switch (language) {
        case Dogri: case Hindi: case Kannada: case Konkani: case Maithili: case Marathi:
        case Nepali: case Sanskrit: case Sindhi:
        default:
            e.addRuleList(4, 4, u"a#a-,aa#A,i,ee#I,u,oo#U,Ri,Li-,E,,e#e-,ai,O#O-,,o#o-,au#ou", u"\u0905", shift);
            break;
        case Assamese: case Bengali: case Manipuri:
            e.addRuleList(4, 4, u"o#o-,a#A,i,ee#I,u,oo#U,Ri,Li-,,,e#e-,oi,,,O#O-,ou#au", u"\u0905", shift);
            break;
        case Bodo:
            e.addRuleList(4, 4, u"o#o-,a#a-#A,i,,u,,,,,,e,wi#ai,,,w#w-,wo#ou", u"\u0905", shift);
            e.addRuleList(4, 4, u"I#y,,,,,,O", u"\u092F", shift);
            e.addRule(4, 4, u"Ia#ya", u"\u092F\u093E", noShift);
            e.addRule(4, 4, u"Oa", u"\u0935\u093E", noShift);
            break;
        case Gujarati:
            e.addRuleList(4, 4, u"a#a-,aa#A,i,ee#I,u,oo#U,Ru#Ri,Lu-#Li-,E,,e#e-,ai,O#O-,,o#o-,au#ou", u"\u0905", shift);
            break;
        case Kashmiri:
            e.addRuleList(4, 4, u"a#a-,aa#A,i,ee#I,u#u-,oo#U#U-,Ri,Li-,E,,e#e-,ai,O#O-,,o#o-,au#ou", u"\u0905", shift);
            break;
        case Malayalam:
            e.addRuleList(4, 4, u"a#a-,aa#A,i,ee#I,u,oo#U,Ri,Li-#L*i-,,e#e-,E,ai,,o#o-,O#O-,au#ou", u"\u0905", shift);
            break;
        case MarathiModi:
            e.addRuleList(4, 4, u"a#a-,aa#A,i,ee#I,u,oo#U,Ri,RI,Li-,LI-,e#e-,ai,o#o-,au#ou", u"\U00011600", noShift);
            e.addRule(4, 4, u"E", u"\U00011600\U00011640", noShift);
            e.addRule(4, 4, u"O", u"\U00011601\U00011640", noShift);
            break;
        case Meitei:
            e.addRuleList(4, 4, u"u,i,,a", u"\uABCE", noShift);
            e.addRule(4, 4, u"aa#A", u"\uABD1\uABE5", noShift);
            e.addRule(4, 4, u"ee", u"\uABD1\uABE4", noShift);
            e.addRule(4, 4, u"oo", u"\uABD1\uABE8", noShift);
            e.addRule(4, 4, u"e#e-", u"\uABD1\uABE6", noShift);
            e.addRule(4, 4, u"ei", u"\uABD1\uABE9", noShift);
            e.addRule(4, 4, u"o", u"\uABD1\uABE3", noShift);
            e.addRule(4, 4, u"ou", u"\uABD1\uABE7", noShift);
            break;
        case Odia:
            e.addRuleList(4, 4, u"a#a-,aa#A,i,ee#I,u,oo#U,Ri,Li-,,,e#e-,ai,,,o#o-,au#ou", u"\u0905", shift);
            break;
        case Punjabi:
            e.addRuleList(4, 4, u"a#a-,aa#A,i,ee#I,u,oo#U,,,,,e#e-,ai,,,o#o-,au#ou", u"\u0905", shift);
            break;
        case Santali:
            e.addRule(4, 4, u"o", u"\u1C5A", noShift);
            e.addRule(4, 4, u"a", u"\u1C5F", noShift);
            e.addRule(4, 4, u"i", u"\u1C64", noShift);
            e.addRule(4, 4, u"u", u"\u1C69", noShift);
            e.addRule(4, 4, u"e", u"\u1C6E", noShift);
            e.addRule(4, 4, u"O", u"\u1C73", noShift);
            break;
        case Sora: break;
        case Tamil:
            e.addRuleList(4, 4, u"a#a-,aa#A,i,ee#I#ii,u,oo#U#uu,,,,e#e-,E#ae,ai,,o#o-,O#oa,au#ou#ow", u"\u0905", shift);
            break;
        case Telugu:
            e.addRuleList(4, 4, u"a#a-,aa#A,i,ee#I,u,oo#U,Ri,Li-,,e#e-,E,ai,,o#o-,O#O-,au#ou", u"\u0905", shift);
            break;
    }
}

void addVocalicRrAndLlVowels(CIndicEngine& e, int32_t language) {
    switch (language) {
        case Gujarati: e.addRuleList(4, 4, u"RU#RI,LU-#LI-", u"\u0960", shift); break;
        case Malayalam: e.addRuleList(4, 4, u"RI,LI-#L*I-", u"\u0960", shift); break;
        case Bodo: case MarathiModi: case Meitei: case Punjabi: case Santali: case Sora: case Tamil:
            break;
        default: e.addRuleList(4, 4, u"RI,LI-", u"\u0960", shift); break;
    }
}

void addNukta(CIndicEngine& e, int32_t language) {
    switch (language) {
        case Assamese: case Bengali: case Dogri: case Gujarati: case Hindi: case Kashmiri:
        case Konkani: case Maithili: case Manipuri: case Marathi: case Nepali: case Odia:
        case Punjabi: case Sanskrit: case Sindhi:
            e.addRule(5, 6, u"*", u"\u093C", shift);
            e.addRule(7, 7, u"*-#**", u"*", noShift);
            break;
        default: break;
    }
}

void addConsonants(CIndicEngine& e, int32_t language) {
    switch (language) {
        case Dogri: case Gujarati: case Hindi: case Kannada: case Konkani: case Maithili:
        case Marathi: case Nepali: case Odia: case Sanskrit: case Sindhi:
        default:
            e.addRuleList(6, 6, u"k,kh,g,gh,NG,ch#C,chh#Ch,j,jh#z,NY,T,Th,D,Dh,N,t,th,d,dh,n,,p,ph#f,b,bh,m,y,r#R,,l,L,,v#w,sh#S,Sh,s,h", u"\u0915", shift);
            break;
        case Assamese:
            e.addRuleList(6, 6, u"k,kh,g,gh,NG,s,sh,j,jh,NY,T,Th,D,Dh,N,t,th,d,dh,n,,p,ph#f,b,bh#vh,m,z,,,l,,,,xh#X,Xh,x,h", u"\u0915", shift);
            break;
        case Bengali:
            e.addRuleList(6, 6, u"k,kh,g,gh,NG,ch#C,chh#Ch,j,jh,NY,T,Th,D,Dh,N,t,th,d,dh,n,,p,ph#f,b#w,bh#v,m,z,r,,l,,,,sh#S,Sh,s,h", u"\u0915", shift);
            break;
        case Bodo:
            e.addRuleList(6, 6, u",k#kh,g,,NG,,,j,,,,,,,,,t#th,d,dh,n,,,p#ph#f,b,,m,,r,,l,,,,,,s,h", u"\u0915", shift);
            break;
        case Kashmiri:
            e.addRuleList(6, 6, u"k,kh,g,,NG,ch#C,chh#Ch,j,,NY,T,Th,D,,N,t,th,d,,n,,p,ph#f,b,,m,y,r#R,,l,,,v#w,sh#S,Sh,s,h", u"\u0915", shift);
            break;
        case Malayalam:
            e.addRuleList(6, 6, u"k,kh,g,gh,ng#n*g,ch#C,chh#Ch,j,jh#z,nj#n*j,T,Th,D,Dh,N,th,thh,d,dh,n,,p,ph#f,b,bh,m,y,r#R,rr,l,L,zh,v#w,S,sh,s,h", u"\u0915", shift);
            break;
        case Manipuri:
            e.addRuleList(6, 6, u"k,kh,g,gh,NG,ch#C,chh#Ch,j,jh,NY,T,Th,D,Dh,N,t,th,d,dh,n,,p,ph#f,b,bh,m,z,r,,l,,,,sh#S,Sh,s,h", u"\u0915", shift);
            break;
        case MarathiModi:
            e.addRuleList(6, 6, u"k,kh,g,gh,NG,ch#C,chh#Ch,j,jh#z,NY,T,Th,D,Dh,N,t,th,d,dh,n,p,ph#f,b,bh,m,y,r#R,l,v#w,sh#S,Sh,s,h,L", u"\U0001160E", noShift);
            break;
        case Meitei:
            e.addRuleList(6, 6, u"k,s,l,m,p,n,ch#c,t,kh,ng,th,w#v,y,h,,,ph,,g,jh,r,b,j,d,gh,dh,bh", u"\uABC0", noShift);
            break;
        case Punjabi:
            e.addRuleList(6, 6, u"k,kh,g,gh,NG,ch#C,chh#Ch,j,jh,NY,T,Th,D,Dh,N,t,th,d,dh,n,,p,ph,b,bh,m,y,r,,l,L#l*,,v#w,sh#S#s*,,s,h", u"\u0915", shift);
            break;
        case Santali:
            e.addRuleList(6, 6, u"t,g#k',Ng,l,,k,j#c',m,w,,s,h,Ny,r,,ch,d#t',N,y,,p,D,n,R,,T,b#p',v,H", u"\u1C5B", noShift);
            break;
        case Sora:
            e.addRuleList(6, 6, u"s,t,b,ch,d,g,m,Ng,l,n,v,p,y,r,h,k,j,Ny,a,E,i,u,o,e,x", u"\U000110D0", noShift);
            break;
        case Tamil:
            e.addRuleList(6, 6, u"k#kh#g#gh#c#K#C#G,,,,NG,ch,,j,,NY#Gn#gn,t#d#T#D,,,,N,th#dh#Th#Dh,,,,n#nh,nH,p#b,,,,m,y,r,R,l,L,z#zh,v#w,Sh,sh,S#s,h#H", u"\u0915", shift);
            break;
        case Telugu:
            e.addRuleList(6, 6, u"k,kh,g,gh,NG,ch#C,chh#Ch,j,jh#z,NY,T,Th,D,Dh,N,t,th,d,dh,n,,p,ph#f,b,bh,m,y,r,.r,l,L,.L,v#w,sh#S,Sh,s,h", u"\u0915", shift);
            break;
    }
}

void addConjunctShortcuts(CIndicEngine& e, int32_t language) {
    switch (language) {
        case Dogri: case Hindi: case Kannada: case Kashmiri: case Konkani: case Maithili:
        case Malayalam: case Marathi: case Nepali: case Odia: case Sanskrit: case Sindhi: case Telugu:
        default:
            e.addRule(6, 6, u"Gy", u"\u091C\u094D\u091E", shift);
            e.addRule(6, 6, u"x", u"\u0915\u094D\u0937", shift);
            break;
        case Bengali: case Manipuri:
            e.addRule(6, 6, u"Gy", u"\u091C\u094D\u091E", shift);
            e.addRule(6, 6, u"kkh", u"\u0915\u094D\u0937", shift);
            break;
        case Assamese:
            e.addRule(6, 6, u"Gy", u"\u091C\u094D\u091E", shift);
            e.addRule(6, 6, u"khy", u"\u0915\u094D\u0937", shift);
            break;
        case Gujarati:
            e.addRule(6, 6, u"Gn#Gy", u"\u091C\u094D\u091E", shift);
            e.addRule(6, 6, u"x", u"\u0915\u094D\u0937", shift);
            break;
        case MarathiModi:
            e.addRule(6, 6, u"Gy", u"\U00011615\U0001163F\U00011617", shift);
            e.addRule(6, 6, u"x", u"\U0001160E\U0001163F\U0001162C", shift);
            break;
        case Tamil:
            e.addRule(6, 6, u"ph#f", u"\u0B83\u0BAA", noShift);
            e.addRule(6, 6, u"X", u"\u0B83\u0BB8", noShift);
            e.addRule(6, 6, u"Z", u"\u0B83\u0B9C", noShift);
            e.addRule(6, 6, u"x", u"\u0915\u094D\u0937", shift);
            break;
        case Bodo: case Meitei: case Punjabi: case Santali: case Sora:
            break;
    }
}

void addPunctuation(CIndicEngine& e, int32_t language) {
    e.addRule(7, 7, u"|", u"\u0964", noShift);
    e.addRule(7, 7, u"||", u"\u0965", noShift);
    e.addRule(7, 7, u"Rs", u"\u20B9", noShift);
    e.addRule(7, 7, u"+-", u"\u5350", noShift);
    e.addRule(7, 7, u"|-", u"|", noShift);
    e.addRule(7, 7, u"-_", u"-", noShift);
    switch (language) {
        case Bodo: case Dogri: case Kashmiri: case Meitei: case Santali: case Sora: break;
        default: e.addRule(7, 7, u":-#::", u":", noShift);
    }
}

void addDigits(CIndicEngine& e, int32_t language, bool digitInEnglish) {
    const char16_t* nativeBase = u"\u0966";
    bool nativeShift = shift;
    switch (language) {
        case MarathiModi: nativeBase = u"\U00011650"; nativeShift = noShift; break;
        case Meitei: nativeBase = u"\uABF0"; break;
        case Santali: nativeBase = u"\u1C50"; nativeShift = noShift; break;
        case Sora: nativeBase = u"\U000110F0"; nativeShift = noShift; break;
        case Tamil:
            if (!digitInEnglish) e.addRuleList(7, 7, u"1@,1*,1'", u"\u0BF0", noShift);
            break;
        default: break;
    }
    const char16_t* plainKeys = u"0,1,2,3,4,5,6,7,8,9";
    const char16_t* dashedKeys = u"0-,1-,2-,3-,4-,5-,6-,7-,8-,9-";
    if (!digitInEnglish) {
        e.addRuleList(7, 7, plainKeys, nativeBase, nativeShift);
        e.addRuleList(7, 7, dashedKeys, u"0", shift);
    } else {
        e.addRuleList(7, 7, dashedKeys, nativeBase, nativeShift);
        e.addRuleList(7, 7, plainKeys, u"0", shift);
    }
}

}  // namespace

void CIndicEngine::addBaseScriptRules() {
    const int32_t language = languageNumber();
    clearRules();
    setVirama(viramaOf(language));
    addRule(8, 8, u".a", u"\u093D", shift);
    addOmSign(*this, language);
    addNasalSignsAndVisarga(*this, language);
    addVowelSigns(*this, language);
    addVocalicLSigns(*this, language);
    addExplicitVirama(*this, language);
    addInherentVowel(*this, language);
    addIndependentVowels(*this, language);
    addVocalicRrAndLlVowels(*this, language);
    addNukta(*this, language);
    addConsonants(*this, language);
    addConjunctShortcuts(*this, language);
    addPunctuation(*this, language);
    addDigits(*this, language, DigitInEnglish);
}

}  // namespace talvorn
