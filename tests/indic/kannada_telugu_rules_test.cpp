// Kannada and Telugu typed through the real plug-in. Both type half letters
// unless full letters are asked for, so a consonant that ends the keys shows
// its virama.
#include <gtest/gtest.h>

#include <string>

#include "plugin.h"
#include "screen_table.h"
#include "typing.h"

namespace talvorn::testing {
namespace {

using Case = ScreenCase;

class KannadaTeluguScreen : public ScreenTable {};

TEST_P(KannadaTeluguScreen, TypesTheExpectedScreen) {
    expectTypedThroughPlugin();
}

const Settings fullLetters{.fullLetters = true};
const Settings latinDigits{.digitsLatin = true};
const Settings panchamakshar{.kannadaRule = u"Panchamakshar"};
// The typing rule is compared whole and case-sensitively: this is neither rule.
const Settings unknownRule{.kannadaRule = u"anusvar"};

INSTANTIATE_TEST_SUITE_P(
    Kannada, KannadaTeluguScreen,
    ::testing::Values(
        // Half letters: the virama stays until a vowel sign follows.
        Case{"kaa", u"Kannada", "kaa", u"\u0C95\u0CBE"},
        Case{"kuRsI", u"Kannada", "kuRsI", u"\u0C95\u0CC1\u0CB0\u0CCD\u0CB8\u0CC0"},
        Case{"RupeeSign", u"Kannada", "Rs", u"\u20B9"},
        Case{"kta", u"Kannada", "kta", u"\u0C95\u0CCD\u0CA4"},
        // Short e and o are the plain keys, long ones the capitals.
        Case{"e", u"Kannada", "e", u"\u0C8E"}, Case{"E", u"Kannada", "E", u"\u0C8F"},
        Case{"o", u"Kannada", "o", u"\u0C92"}, Case{"O", u"Kannada", "O", u"\u0C93"},
        Case{"ke", u"Kannada", "ke", u"\u0C95\u0CC6"},
        Case{"kE", u"Kannada", "kE", u"\u0C95\u0CC7"},
        Case{"ko", u"Kannada", "ko", u"\u0C95\u0CCA"},
        Case{"kO", u"Kannada", "kO", u"\u0C95\u0CCB"},
        // Alternatives keep what they typed before: e- is still the long e.
        Case{"eDashKeepsLongE", u"Kannada", "ke-", u"\u0C95\u0CC7"},
        // O- types the long o like O (the base tables' candra o is not Kannada).
        Case{"ODash", u"Kannada", "O-", u"\u0C93"},
        Case{"kODash", u"Kannada", "kO-", u"\u0C95\u0CCB"},
        Case{"LengthMark", u"Kannada", "ke_", u"\u0C95\u0CD5"},
        Case{"AiLengthMark", u"Kannada", "kaI_", u"\u0C95\u0CD6"},
        Case{"naI", u"Kannada", "naI", u"\u0CA8\u0C88"},
        // The capital vowel keys turn the anusvara back into m like the small ones.
        Case{"samIpa", u"Kannada", "samIpa", u"\u0CB8\u0CAE\u0CC0\u0CAA"},
        Case{"amU", u"Kannada", "amU", u"\u0C85\u0CAE\u0CC2"},
        Case{"mobail", u"Kannada", "mobail^", u"\u0CAE\u0CCA\u0CAC\u0CC8\u0CB2\u0CCD\u200C"},
        Case{"plag", u"Kannada", "plag^", u"\u0CAA\u0CCD\u0CB2\u0C97\u0CCD\u200C"},
        // The ya sign joins the consonant before it, as half and as full letter.
        Case{"YaSign", u"Kannada", "kYa", u"\u0C95\u0CCD\u0CAF"},
        Case{"YaSignLongA", u"Kannada", "kYA", u"\u0C95\u0CCD\u0CAF\u0CBE"},
        Case{"YaSignFullLetters", u"Kannada", "kYa", u"\u0C95\u0CCD\u0CAF", fullLetters},
        Case{"YaSignLongAFullLetters", u"Kannada", "kYA", u"\u0C95\u0CCD\u0CAF\u0CBE", fullLetters},
        // After a full letter the ya sign brings its own virama.
        Case{"YaSignAfterFullLetter", u"Kannada", "kaYA", u"\u0C95\u0CCD\u0CAF\u0CBE"},
        Case{"YaSignAfterFullLetterHalfShown", u"Kannada", "kaY", u"\u0C95\u0CCD\u0CAF\u0CCD"},
        Case{"YaSignAfterExplicitVirama", u"Kannada", "k-Y", u"\u0C95\u0CCD\u0CAF\u0CCD"},
        Case{"YaSignAfterFullLetterFullLetters", u"Kannada", "kaYA", u"\u0C95\u0CCD\u0CAF\u0CBE",
             fullLetters},
        // m inside a word is the anusvara until a vowel or a consonant follows.
        Case{"mEndingWord", u"Kannada", "am", u"\u0C85\u0C82"},
        Case{"mBeforeVowel", u"Kannada", "ama", u"\u0C85\u0CAE"},
        Case{"mAtWordStart", u"Kannada", "ma", u"\u0CAE"},
        Case{"mAloneAtWordStart", u"Kannada", "m", u"\u0CAE\u0CCD"},
        Case{"mBeforeConsonant", u"Kannada", "amka", u"\u0C85\u0CAE\u0CCD\u0C95"},
        Case{"mDoubled", u"Kannada", "amma", u"\u0C85\u0CAE\u0CCD\u0CAE"},
        Case{"mAfterSpace", u"Kannada", "a ma", u"\u0C85 \u0CAE"},
        // The virama key after the anusvara of m gives m and the virama.
        Case{"TIm", u"Kannada", "TIm-", u"\u0C9F\u0CC0\u0CAE\u0CCD"},
        Case{"rUm", u"Kannada", "rUm-", u"\u0CB0\u0CC2\u0CAE\u0CCD"},
        Case{"sisTam", u"Kannada", "sisTam-", u"\u0CB8\u0CBF\u0CB8\u0CCD\u0C9F\u0CAE\u0CCD"},
        Case{"TImFullLetters", u"Kannada", "TIm-", u"\u0C9F\u0CC0\u0CAE\u0CCD", fullLetters},
        Case{"TImAnusvaraStays", u"Kannada", "TIm", u"\u0C9F\u0CC0\u0C82"},
        Case{"mViramaZwnj", u"Kannada", "TIm---", u"\u0C9F\u0CC0\u0CAE\u0CCD\u200C"},
        Case{"mmVirama", u"Kannada", "amm-", u"\u0C85\u0CAE\u0CCD\u0CAE\u0CCD"},
        Case{"AnusvaraKeyThenDash", u"Kannada", "a.m-", u"\u0C85\u0C82-"},
        // m and the hyphen key stay the anusvara and a hyphen.
        Case{"mHyphen", u"Kannada", "TIm-_lIDar",
             u"\u0C9F\u0CC0\u0C82-\u0CB2\u0CC0\u0CA1\u0CB0\u0CCD"},
        // Anusvar: n before a consonant is the anusvara; p, f, b keep it for m.
        Case{"nk", u"Kannada", "anka", u"\u0C85\u0C82\u0C95"},
        Case{"nch", u"Kannada", "ancha", u"\u0C85\u0C82\u0C9A"},
        Case{"nt", u"Kannada", "anta", u"\u0C85\u0C82\u0CA4"},
        Case{"nD", u"Kannada", "anDa", u"\u0C85\u0C82\u0CA1"},
        Case{"mp", u"Kannada", "ampa", u"\u0C85\u0C82\u0CAA"},
        Case{"nkAtWordStart", u"Kannada", "nka", u"\u0CA8\u0CCD\u0C95"},
        // Panchamakshar: the nasal of the following consonant's class.
        Case{"nkPanchamakshar", u"Kannada", "anka", u"\u0C85\u0C99\u0CCD\u0C95", panchamakshar},
        Case{"ngPanchamakshar", u"Kannada", "anga", u"\u0C85\u0C99\u0CCD\u0C97", panchamakshar},
        Case{"njPanchamakshar", u"Kannada", "anja", u"\u0C85\u0C9E\u0CCD\u0C9C", panchamakshar},
        Case{"nCPanchamakshar", u"Kannada", "anCa", u"\u0C85\u0C9E\u0CCD\u0C9A", panchamakshar},
        Case{"nchPanchamakshar", u"Kannada", "ancha", u"\u0C85\u0C9E\u0CCD\u0C9A", panchamakshar},
        Case{"nTPanchamakshar", u"Kannada", "anTa", u"\u0C85\u0CA3\u0CCD\u0C9F", panchamakshar},
        Case{"ntPanchamakshar", u"Kannada", "anta", u"\u0C85\u0CA8\u0CCD\u0CA4", panchamakshar},
        Case{"mpPanchamakshar", u"Kannada", "ampa", u"\u0C85\u0CAE\u0CCD\u0CAA", panchamakshar},
        Case{"mbPanchamakshar", u"Kannada", "amba", u"\u0C85\u0CAE\u0CCD\u0CAC", panchamakshar},
        Case{"mEndingWordPanchamakshar", u"Kannada", "am", u"\u0C85\u0C82", panchamakshar},
        Case{"nkAtWordStartPanchamakshar", u"Kannada", "nka", u"\u0CA8\u0CCD\u0C95", panchamakshar},
        // Any other value: no nasal rules for n, but the m rules stay.
        Case{"nkUnknownRule", u"Kannada", "anka", u"\u0C85\u0CA8\u0CCD\u0C95", unknownRule},
        Case{"mEndingWordUnknownRule", u"Kannada", "am", u"\u0C85\u0C82", unknownRule},
        Case{"mpUnknownRule", u"Kannada", "ampa", u"\u0C85\u0C82\u0CAA", unknownRule},
        Case{"mBeforeConsonantUnknownRule", u"Kannada", "amka", u"\u0C85\u0CAE\u0CCD\u0C95",
             unknownRule},
        // Full letters: consonants without virama, the nasal rules unchanged.
        Case{"kFullLetters", u"Kannada", "k", u"\u0C95", fullLetters},
        Case{"nkFullLetters", u"Kannada", "anka", u"\u0C85\u0C82\u0C95", fullLetters},
        Case{"mBeforeConsonantFullLetters", u"Kannada", "amka", u"\u0C85\u0CAE\u0CCD\u0C95",
             fullLetters},
        Case{"Digit", u"Kannada", "5", u"\u0CEB"},
        Case{"DigitLatinDigits", u"Kannada", "5", u"5", latinDigits},
        Case{"DashedDigitLatinDigits", u"Kannada", "5-", u"\u0CEB", latinDigits}),
    screenCaseName);

INSTANTIATE_TEST_SUITE_P(
    Telugu, KannadaTeluguScreen,
    ::testing::Values(
        Case{"Tsa", u"Telugu", "c_a", u"\u0C58"},
        Case{"samAchAram", u"Telugu", "samAchAram", u"\u0C38\u0C2E\u0C3E\u0C1A\u0C3E\u0C30\u0C02"},
        Case{"amI", u"Telugu", "amI", u"\u0C05\u0C2E\u0C40"},
        Case{"amU", u"Telugu", "amU", u"\u0C05\u0C2E\u0C42"},
        Case{"amRita", u"Telugu", "amRita", u"\u0C05\u0C2E\u0C43\u0C24"},
        Case{"amRI", u"Telugu", "amRI", u"\u0C05\u0C2E\u0C44"},
        Case{"mRiAtWordStart", u"Telugu", "mRi", u"\u0C2E\u0C43"},
        Case{"AiLengthMark", u"Telugu", "kaI_", u"\u0C15\u0C56"},
        Case{"LengthMark", u"Telugu", "ke_", u"\u0C15\u0C55"},
        Case{"naI", u"Telugu", "naI", u"\u0C28\u0C08"},
        Case{"TsaHalfLetter", u"Telugu", "c_", u"\u0C58\u0C4D"},
        Case{"TsaFullLetters", u"Telugu", "c_", u"\u0C58", fullLetters},
        Case{"Dza", u"Telugu", "z_a", u"\u0C59"}, Case{"Rrra", u"Telugu", "R_a", u"\u0C5A"},
        // Fraction digits for odd powers of four, for even powers, and tuumu.
        Case{"FractionZeroOdd", u"Telugu", "0_", u"\u0C78"},
        Case{"FractionThreeOdd", u"Telugu", "3_", u"\u0C7B"},
        Case{"FractionOneEven", u"Telugu", "1@", u"\u0C7C"},
        Case{"FractionThreeEven", u"Telugu", "3@", u"\u0C7E"},
        Case{"Tuumu", u"Telugu", "@", u"\u0C7F"}, Case{"DoubledAt", u"Telugu", "@@", u"@"},
        Case{"DashedAt", u"Telugu", "@-", u"@"},
        Case{"FractionOneOddLatinDigits", u"Telugu", "1_", u"\u0C79", latinDigits},
        Case{"FractionOneEvenLatinDigits", u"Telugu", "1@", u"\u0C7C", latinDigits},
        Case{"DigitLatinDigits", u"Telugu", "5", u"5", latinDigits},
        // m and n as in Kannada's Anusvar rule, with a few more consonants.
        Case{"mEndingWord", u"Telugu", "am", u"\u0C05\u0C02"},
        Case{"mBeforeVowel", u"Telugu", "ama", u"\u0C05\u0C2E"},
        Case{"mAtWordStart", u"Telugu", "ma", u"\u0C2E"},
        Case{"mBeforeConsonant", u"Telugu", "amka", u"\u0C05\u0C2E\u0C4D\u0C15"},
        // The virama key after the anusvara of m gives m and the virama; the
        // candrabindu key M- stays.
        Case{"TIm", u"Telugu", "TIm-", u"\u0C1F\u0C40\u0C2E\u0C4D"},
        Case{"rUm", u"Telugu", "rUm-", u"\u0C30\u0C42\u0C2E\u0C4D"},
        Case{"sisTam", u"Telugu", "sisTam-", u"\u0C38\u0C3F\u0C38\u0C4D\u0C1F\u0C2E\u0C4D"},
        Case{"TImFullLetters", u"Telugu", "TIm-", u"\u0C1F\u0C40\u0C2E\u0C4D", fullLetters},
        Case{"Candrabindu", u"Telugu", "TIM-", u"\u0C1F\u0C40\u0C01"},
        Case{"mmVirama", u"Telugu", "amm-", u"\u0C05\u0C2E\u0C4D\u0C2E\u0C4D"},
        Case{"mHyphen", u"Telugu", "TIm-_", u"\u0C1F\u0C40\u0C02-"},
        Case{"mp", u"Telugu", "ampa", u"\u0C05\u0C02\u0C2A"},
        Case{"nk", u"Telugu", "anka", u"\u0C05\u0C02\u0C15"},
        Case{"nch", u"Telugu", "ancha", u"\u0C05\u0C02\u0C1A"},
        Case{"nl", u"Telugu", "anla", u"\u0C05\u0C02\u0C32"},
        Case{"ns", u"Telugu", "ansa", u"\u0C05\u0C02\u0C38"},
        Case{"nkAtWordStart", u"Telugu", "nka", u"\u0C28\u0C4D\u0C15"},
        Case{"nkFullLetters", u"Telugu", "anka", u"\u0C05\u0C02\u0C15", fullLetters}),
    screenCaseName);

}  // namespace
}  // namespace talvorn::testing
