// Malayalam typed through the real plug-in: automatic chillus and anusvara,
// the keys that force or suppress them, and the numbers and signs. Malayalam
// types half letters unless full letters are asked for, so a consonant that
// ends the keys shows its virama.
#include <gtest/gtest.h>

#include <string>

#include "plugin.h"
#include "screen_table.h"
#include "typing.h"

namespace talvorn::testing {
namespace {

using Case = ScreenRow;

class MalayalamScreen : public ScreenTable {};

TEST_P(MalayalamScreen, TypesTheExpectedScreen) {
    expectTypedThroughPlugin();
}

const Settings fullLetters{.fullLetters = true};
const Settings latinDigits{.digitsLatin = true};
const Settings smartBackspace{.smartBackspace = true};

INSTANTIATE_TEST_SUITE_P(
    Chillus, MalayalamScreen,
    ::testing::ValuesIn(inLanguage(
        u"Malayalam",
        {// Inside a word a lone n N r l L is its chillu, and m the anusvara.
         Case{"nEndingWord", "avan", u"\u0D05\u0D35\u0D7B"},
         Case{"NEndingWord", "aN", u"\u0D05\u0D7A"}, Case{"rEndingWord", "ar", u"\u0D05\u0D7C"},
         Case{"lEndingWord", "al", u"\u0D05\u0D7D"}, Case{"LEndingWord", "aL", u"\u0D05\u0D7E"},
         Case{"mEndingWord", "maram", u"\u0D2E\u0D30\u0D02"},
         Case{"nEndingWordFullLetters", "avan", u"\u0D05\u0D35\u0D7B", fullLetters},
         Case{"nAtWordStart", "n", u"\u0D28\u0D4D"},
         Case{"nAtWordStartFullLetters", "n", u"\u0D28", fullLetters},
         Case{"nAfterSpace", "a n", u"\u0D05 \u0D28\u0D4D"},
         // A vowel or a joining consonant turns the chillu back.
         Case{"nBeforeVowel", "avane", u"\u0D05\u0D35\u0D28\u0D46"},
         Case{"nDoubled", "anna", u"\u0D05\u0D28\u0D4D\u0D28"},
         Case{"rBeforeVowelTwice", "marara", u"\u0D2E\u0D30\u0D30"},
         // Undoing the vowel brings the chillu back.
         Case{"BackspaceAfterRevert", "avane\b", u"\u0D05\u0D35\u0D7B", smartBackspace},
         Case{"mBeforeVowel", "ama", u"\u0D05\u0D2E"},
         Case{"mDoubled", "amma", u"\u0D05\u0D2E\u0D4D\u0D2E"},
         Case{"mBeforeU", "samudram", u"\u0D38\u0D2E\u0D41\u0D26\u0D4D\u0D30\u0D02"},
         Case{"mBeforeUThirdSyllable", "maramu", u"\u0D2E\u0D30\u0D2E\u0D41"},
         // The capital vowel keys and the vocalic r turn them back too.
         Case{"vilAsam", "vilAsam", u"\u0D35\u0D3F\u0D32\u0D3E\u0D38\u0D02"},
         Case{"mBeforeA", "amA", u"\u0D05\u0D2E\u0D3E"},
         Case{"mBeforeI", "amI", u"\u0D05\u0D2E\u0D40"},
         Case{"nBeforeI", "avanI", u"\u0D05\u0D35\u0D28\u0D40"},
         Case{"LBeforeA", "aLA", u"\u0D05\u0D33\u0D3E"},
         Case{"amRitham", "amRitham", u"\u0D05\u0D2E\u0D43\u0D24\u0D02"},
         // Nasal clusters after the chillu of n.
         Case{"nk", "anka", u"\u0D05\u0D19\u0D4D\u0D15"},
         Case{"nC", "anCa", u"\u0D05\u0D1E\u0D4D\u0D1A"},
         Case{"nch", "ancha", u"\u0D05\u0D1E\u0D4D\u0D1A"},
         Case{"nth", "antha", u"\u0D05\u0D28\u0D4D\u0D24"},
         Case{"rAfterChilluOfR", "arra", u"\u0D05\u0D31"},
         // Explicit keys: the virama key, a dropped * or _, the chillu keys.
         Case{"Virama", "an-", u"\u0D05\u0D28\u0D4D"},
         Case{"ViramaBeforeN", "k-n", u"\u0D15\u0D4D\u0D28\u0D4D"},
         Case{"StarDropped", "an*", u"\u0D05\u0D7B"},
         Case{"StarAfterAnusvaraDropped", "am*", u"\u0D05\u0D02"},
         Case{"AnusvaraKeyAtWordStart", "m*", u"\u0D02"},
         // The older chillu spelling with the joiner, and the joiner after a chillu.
         Case{"oldChillu", "avar-`", u"\u0D05\u0D35\u0D30\u0D4D\u200D"},
         Case{"zwnjAfterChillu", "phlUg^", u"\u0D2B\u0D4D\u0D32\u0D42\u0D17\u0D4D\u200C"},
         Case{"UnderscoreDropped", "an_", u"\u0D05\u0D7B"},
         Case{"ChilluKeyAtWordStart", "n*", u"\u0D7B"}, Case{"ChilluK", "ak*", u"\u0D05\u0D7F"}})),
    screenCaseName);

INSTANTIATE_TEST_SUITE_P(
    Signs, MalayalamScreen,
    ::testing::ValuesIn(inLanguage(
        u"Malayalam",
        {Case{"tta", "ta", u"\u0D31\u0D4D\u0D31"},
         Case{"kuRsI", "kuRsI", u"\u0D15\u0D41\u0D30\u0D4D\u0D38\u0D40"},
         Case{"RupeeSign", "Rs", u"\u20B9"}, Case{"ttHalfLetter", "t", u"\u0D31\u0D4D\u0D31\u0D4D"},
         Case{"ttFullLetters", "t", u"\u0D31\u0D4D\u0D31", fullLetters},
         Case{"nRa", "nRa", u"\u0D28\u0D4D\u0D31"},
         Case{"nRaAfterChillu", "anRa", u"\u0D05\u0D28\u0D4D\u0D31"},
         Case{"enRe", "enRe", u"\u0D0E\u0D28\u0D4D\u0D31\u0D46"},
         // The older spelling, with a zero width joiner after the virama.
         Case{"enRWithJoiner", "en`Re", u"\u0D0E\u0D28\u0D4D\u200D\u0D31\u0D46"},
         Case{"AuLengthMark", "kaU", u"\u0D15\u0D57"},
         Case{"Samvruthokaram", "ku-", u"\u0D15\u0D41\u0D4D"}, Case{"Ten", "1@", u"\u0D70"},
         Case{"Hundred", "1*", u"\u0D71"}, Case{"Thousand", "1'", u"\u0D72"},
         Case{"Quarter", "1q", u"\u0D73"}, Case{"ThreeQuarters", "3q", u"\u0D75"},
         Case{"DateMark", "dt", u"\u0D79"}, Case{"TenLatinDigits", "1@", u"\u0D70", latinDigits},
         Case{"DigitLatinDigits", "5", u"5", latinDigits}, Case{"Digit", "5", u"\u0D6B"}})),
    screenCaseName);

}  // namespace
}  // namespace talvorn::testing
