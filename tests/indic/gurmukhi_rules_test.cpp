// Punjabi typed through the real plug-in.
#include <gtest/gtest.h>

#include <string>

#include "plugin.h"
#include "screen_table.h"
#include "typing.h"

namespace talvorn::testing {
namespace {

using Case = ScreenRow;

// Types Punjabi key sequences through the plug-in and compares the screen with exact Gurmukhi
// text. The rows leave out the language, which inLanguage receives once for each table, and
// ValuesIn passes the completed rows to the one test body. The tables are split by kind of rule:
// letters and signs, a nasal before a consonant, an explicit bindi, and doubled consonants. In the
// later tables the result depends on the keys already typed, so a row fixes the whole sequence and
// not just its last letter.
class PunjabiScreen : public ScreenTable {};

// Serves every table here. Two rows can share their last keys and still differ: sa.n ends in the
// tippi U+0A70 and sA.n in the bindi U+0A02, because the vowel before decides. In kund the vowel
// sign U+0A41 takes the tippi, while in Unghan the vowel letter U+0A0A takes the bindi. The key M
// asks for the tippi outright, so kiuM has it where kiu.m has the bindi. For doubled consonants,
// pakkA gives the addak U+0A71 and a single ka, but kk at the start of a word gives two.
TEST_P(PunjabiScreen, TypesTheExpectedScreen) {
    expectTypedThroughPlugin();
}

// Which letter comes second decides whether a pair joins: prem puts the virama U+0A4D between pa
// and ra, while in dharm the ra comes first and stands beside ma without one. A dash after a
// consonant asks for the virama, as in s-t and kh*-, but after @ or a backslash it gives the plain
// character. In the C++ strings "\\" is one backslash key and "\\\\" is two. Several keys lead to
// one letter: z, Z, J and j* all give U+0A5B, and f, F, Ph and ph* all give U+0A5E, so each
// spelling has its own row.
INSTANTIATE_TEST_SUITE_P(
    LettersAndSigns, PunjabiScreen,
    ::testing::ValuesIn(inLanguage(
        u"Punjabi",
        {Case{"AdiShakti", "@", u"\u262C"}, Case{"DoubledAt", "@@", u"@"},
         Case{"DashedAt", "@-", u"@"}, Case{"EkOnkar", "ON", u"\u0A74"},
         // The rupee key types the letters side by side inside a word.
         Case{"kuRsI", "kuRsI", u"\u0A15\u0A41\u0A5C\u0A38\u0A40"},
         Case{"RupeeSign", "Rs", u"\u20B9"}, Case{"Udaat", "q", u"\u0A51"},
         Case{"YakashAfterConsonant", "kY", u"\u0A15\u0A75"}, Case{"Tippi", "kM", u"\u0A15\u0A70"},
         Case{"Addak", "\\", u"\u0A71"}, Case{"DoubledBackslash", "\\\\", u"\\"},
         Case{"DashedBackslash", "\\-", u"\\"}, Case{"BindiOfBaseTables", "k.n", u"\u0A15\u0A02"},
         // No avagraha: the dot passes through and a is the vowel.
         Case{"NoAvagraha", ".a", u".\u0A05"}, Case{"KhhaNuktaKey", "kh*", u"\u0A59"},
         Case{"Khha", "Kh", u"\u0A59"}, Case{"GhhaNuktaKey", "g*", u"\u0A5A"},
         Case{"Ghha", "G", u"\u0A5A"}, Case{"Za", "z", u"\u0A5B"},
         Case{"ZaCapital", "Z", u"\u0A5B"}, Case{"ZaJ", "J", u"\u0A5B"},
         Case{"ZaNuktaKey", "j*", u"\u0A5B"}, Case{"Rra", "R", u"\u0A5C"},
         Case{"Fa", "f", u"\u0A5E"}, Case{"FaCapital", "F", u"\u0A5E"},
         Case{"FaPh", "Ph", u"\u0A5E"}, Case{"FaNuktaKey", "ph*", u"\u0A5E"},
         Case{"Pha", "ph", u"\u0A2B"},
         // Two consonants stand side by side; ਰ, ਹ, ਵ and ਯ join as subjoined letters.
         Case{"namaste", "namaste", u"\u0A28\u0A2E\u0A38\u0A24\u0A47"},
         Case{"skUl", "skUl", u"\u0A38\u0A15\u0A42\u0A32"},
         Case{"dharm", "dharm", u"\u0A27\u0A30\u0A2E"},
         Case{"prem", "prem", u"\u0A2A\u0A4D\u0A30\u0A47\u0A2E"},
         Case{"unhAn", "unh", u"\u0A09\u0A28\u0A4D\u0A39"},
         Case{"svar", "svar", u"\u0A38\u0A4D\u0A35\u0A30"},
         Case{"explicitVirama", "s-t", u"\u0A38\u0A4D\u0A24"},
         Case{"nuktaLetterAfterConsonant", "sKh", u"\u0A38\u0A59"},
         Case{"khhaVirama", "kh*-", u"\u0A59\u0A4D"}, Case{"faVirama", "ph*-", u"\u0A5E\u0A4D"}})),
    screenCaseName);

// A nasal before a consonant, from the second syllable of a word on.
INSTANTIATE_TEST_SUITE_P(NasalBeforeConsonant, PunjabiScreen,
                         ::testing::ValuesIn(inLanguage(
                             u"Punjabi",
                             {Case{"panjAbI", "panjAbI", u"\u0A2A\u0A70\u0A1C\u0A3E\u0A2C\u0A40"},
                              // The bindi after the vowel letters ਉ and ਊ, the
                              // tippi after the vowel signs ੁ and ੂ.
                              Case{"AundA", "AundA", u"\u0A06\u0A09\u0A02\u0A26\u0A3E"},
                              Case{"kiuM", "kiu.m", u"\u0A15\u0A3F\u0A09\u0A02"},
                              Case{"kiuN", "kiu.n", u"\u0A15\u0A3F\u0A09\u0A02"},
                              Case{"ungal", "ungal", u"\u0A09\u0A02\u0A17\u0A32"},
                              Case{"jAUN", "jAU.n", u"\u0A1C\u0A3E\u0A0A\u0A02"},
                              Case{"jAooN", "jAoo.n", u"\u0A1C\u0A3E\u0A0A\u0A02"},
                              Case{"Unghan", "Unghan", u"\u0A0A\u0A02\u0A18\u0A28"},
                              Case{"kund", "kund", u"\u0A15\u0A41\u0A70\u0A26"},
                              Case{"kUN", "kU.n", u"\u0A15\u0A42\u0A70"},
                              Case{"pUnchh", "pUnchh", u"\u0A2A\u0A42\u0A70\u0A1B"},
                              Case{"kuTippiKey", "kiuM", u"\u0A15\u0A3F\u0A09\u0A70"},
                              Case{"kumpp", "kumpp", u"\u0A15\u0A41\u0A71\u0A2A"},
                              Case{"gAndhI", "gAndhI", u"\u0A17\u0A3E\u0A02\u0A27\u0A40"},
                              Case{"ankAtWordStart", "ank", u"\u0A05\u0A70\u0A15"},
                              Case{"singh", "singh", u"\u0A38\u0A3F\u0A70\u0A18"},
                              Case{"kunj", "kunj", u"\u0A15\u0A41\u0A70\u0A1C"},
                              Case{"kUnjTippiAfterLongU", "kUnj", u"\u0A15\u0A42\u0A70\u0A1C"},
                              Case{"soonjTippiAfterOo", "soonj", u"\u0A38\u0A42\u0A70\u0A1C"},
                              Case{"kaambLongestRuleWins", "kaamb", u"\u0A15\u0A3E\u0A02\u0A2C"},
                              Case{"sentBindiAfterE", "sent", u"\u0A38\u0A47\u0A02\u0A24"},
                              Case{"seentBindiAfterEe", "seent", u"\u0A38\u0A40\u0A02\u0A24"},
                              Case{"sainkBindiBeforeShortI", "saink", u"\u0A38\u0A48\u0A02\u0A15"},
                              Case{"saunkBindiBeforeShortU", "saunk", u"\u0A38\u0A4C\u0A02\u0A15"},
                              Case{"sounkBindiLikeAu", "sounk", u"\u0A38\u0A4C\u0A02\u0A15"},
                              Case{"sonkBindiAfterO", "sonk", u"\u0A38\u0A4B\u0A02\u0A15"},
                              Case{"kannDoubledNasal", "kann", u"\u0A15\u0A70\u0A28"},
                              // The second key only begins a consonant: c of ch, K of Kh, P of Ph.
                              Case{"panch", "panch", u"\u0A2A\u0A70\u0A1A"},
                              Case{"pAnch", "pAnch", u"\u0A2A\u0A3E\u0A02\u0A1A"},
                              Case{"anKh", "anKh", u"\u0A05\u0A70\u0A59"},
                              Case{"AmPh", "AmPh", u"\u0A06\u0A02\u0A5E"},
                              // A nasal that begins a word stays a consonant.
                              Case{"nkAtWordStart", "nk", u"\u0A28\u0A15"},
                              Case{"nkAfterSpace", "ka nk", u"\u0A15 \u0A28\u0A15"}})),
                         screenCaseName);

// An explicit bindi becomes the tippi after a short vowel and stays after a long one.
INSTANTIATE_TEST_SUITE_P(
    ExplicitBindi, PunjabiScreen,
    ::testing::ValuesIn(inLanguage(u"Punjabi",
                                   {Case{"saDotN", "sa.n", u"\u0A38\u0A70"},
                                    Case{"saDotM", "sa.m", u"\u0A38\u0A70"},
                                    Case{"siDotN", "si.n", u"\u0A38\u0A3F\u0A70"},
                                    Case{"muDotN", "mu.nDA", u"\u0A2E\u0A41\u0A70\u0A21\u0A3E"},
                                    Case{"sUDotN", "sU.n", u"\u0A38\u0A42\u0A70"},
                                    Case{"sooDotN", "soo.n", u"\u0A38\u0A42\u0A70"},
                                    Case{"aDotNAtWordStart", "a.n", u"\u0A05\u0A70"},
                                    Case{"sADotN", "sA.n", u"\u0A38\u0A3E\u0A02"},
                                    Case{"saaDotN", "saa.n", u"\u0A38\u0A3E\u0A02"},
                                    Case{"saiDotN", "sai.n", u"\u0A38\u0A48\u0A02"},
                                    Case{"sauDotM", "sau.m", u"\u0A38\u0A4C\u0A02"},
                                    Case{"souDotN", "sou.n", u"\u0A38\u0A4C\u0A02"},
                                    Case{"seeDotN", "see.n", u"\u0A38\u0A40\u0A02"},
                                    Case{"soDotN", "so.n", u"\u0A38\u0A4B\u0A02"}})),
    screenCaseName);

// A doubled consonant is the addak and the consonant, inside a word only.
INSTANTIATE_TEST_SUITE_P(Addak, PunjabiScreen,
                         ::testing::ValuesIn(inLanguage(
                             u"Punjabi", {Case{"pakkA", "pakkA", u"\u0A2A\u0A71\u0A15\u0A3E"},
                                          Case{"pakhkhA", "pakhkhA", u"\u0A2A\u0A71\u0A16\u0A3E"},
                                          Case{"bacchA", "bacchA", u"\u0A2C\u0A71\u0A1A\u0A3E"},
                                          Case{"bachchA", "bachchA", u"\u0A2C\u0A71\u0A1A\u0A3E"},
                                          Case{"sattA", "sattA", u"\u0A38\u0A71\u0A24\u0A3E"},
                                          Case{"kadhdhA", "kadhdhA", u"\u0A15\u0A71\u0A27\u0A3E"},
                                          Case{"kkAtWordStart", "kk", u"\u0A15\u0A15"}})),
                         screenCaseName);

}  // namespace
}  // namespace talvorn::testing
