// Tamil typed through the real plug-in: the context rules that choose between
// similar letters, and the special signs. Tamil types half letters unless full
// letters are asked for, so a consonant that ends the keys shows its virama.
#include <gtest/gtest.h>

#include <string>

#include "plugin.h"
#include "screen_table.h"
#include "typing.h"

namespace talvorn::testing {
namespace {

using Case = ScreenRow;

class TamilScreen : public ScreenTable {};

TEST_P(TamilScreen, TypesTheExpectedScreen) {
    expectTypedThroughPlugin();
}

const Settings fullLetters{.fullLetters = true};
const Settings latinDigits{.digitsLatin = true};

INSTANTIATE_TEST_SUITE_P(
    SimilarLetters, TamilScreen,
    ::testing::ValuesIn(inLanguage(
        u"Tamil",
        {// ந at the start of a word, ன inside it.
         Case{"nan", "nan", u"\u0BA8\u0BA9\u0BCD"},
         Case{"nanFullLetters", "nan", u"\u0BA8\u0BA9", fullLetters},
         Case{"nAfterSpace", "an na", u"\u0B85\u0BA9\u0BCD \u0BA8"},
         Case{"nhInsideWordAsTyped", "anha", u"\u0B85\u0BA8"},
         Case{"nHInsideWordAsTyped", "anHa", u"\u0B85\u0BA9"},
         Case{"ndr", "nandri", u"\u0BA8\u0BA9\u0BCD\u0BB1\u0BBF"},
         Case{"tr", "katru", u"\u0B95\u0BB1\u0BCD\u0BB1\u0BC1"},
         Case{"trAtWordStart", "tra", u"\u0B9F\u0BCD\u0BB0"},
         // nn inside a word is ன்ன.
         Case{"enna", "enna", u"\u0B8E\u0BA9\u0BCD\u0BA9"},
         Case{"ennai", "ennai", u"\u0B8E\u0BA9\u0BCD\u0BA9\u0BC8"},
         Case{"chennai", "chennai", u"\u0B9A\u0BC6\u0BA9\u0BCD\u0BA9\u0BC8"},
         Case{"nnAtWordStart", "nna", u"\u0BA8\u0BCD\u0BA8"},
         // s before a vowel is ச, also at the start of a word; alone it is ஸ.
         Case{"sa", "sari", u"\u0B9A\u0BB0\u0BBF"}, Case{"sU", "psU", u"\u0BAA\u0BCD\u0B9A\u0BC2"},
         Case{"sAlone", "s", u"\u0BB8\u0BCD"}, Case{"su", "su", u"\u0B9A\u0BC1"},
         Case{"sE", "sE", u"\u0B9A\u0BC7"}, Case{"sO", "sO", u"\u0B9A\u0BCB"},
         // The nasal clusters, inside a word only.
         Case{"nk", "anka", u"\u0B85\u0B99\u0BCD\u0B95"},
         Case{"ng", "anga", u"\u0B85\u0B99\u0BCD\u0B95"},
         Case{"nkAtWordStart", "nka", u"\u0BA8\u0BCD\u0B95"},
         Case{"ngh", "angha", u"\u0B85\u0BA9\u0BCD\u0B95"},
         Case{"nj", "anja", u"\u0B85\u0B9E\u0BCD\u0B9A"},
         Case{"nch", "ancha", u"\u0B85\u0B9E\u0BCD\u0B9A"},
         Case{"nt", "anta", u"\u0B85\u0BA3\u0BCD\u0B9F"},
         Case{"nd", "anda", u"\u0B85\u0BA3\u0BCD\u0B9F"},
         Case{"nth", "antha", u"\u0B85\u0BA8\u0BCD\u0BA4"},
         Case{"ndh", "andha", u"\u0B85\u0BA8\u0BCD\u0BA4"},
         // Gn and gn are ஞ, which the rule for n inside a word leaves alone.
         Case{"GnInsideWord", "aGna", u"\u0B85\u0B9E"},
         Case{"gnInsideWord", "agna", u"\u0B85\u0B9E"},
         // The i of ai and its relatives is a final ய்; e then o is ியோ.
         Case{"oi", "poi", u"\u0BAA\u0BCA\u0BAF\u0BCD"},
         Case{"aai", "kaai", u"\u0B95\u0BBE\u0BAF\u0BCD"},
         Case{"ei", "kei", u"\u0B95\u0BC6\u0BAF\u0BCD"}, Case{"ai", "kai", u"\u0B95\u0BC8"},
         Case{"Oi", "Oi", u"\u0B93\u0BAF\u0BCD"}, Case{"kOi", "kOi", u"\u0B95\u0BCB\u0BAF\u0BCD"},
         Case{"Ai", "kAi", u"\u0B95\u0BBE\u0BAF\u0BCD"},
         Case{"eo", "keo", u"\u0B95\u0BBF\u0BAF\u0BCB"}})),
    screenCaseName);

INSTANTIATE_TEST_SUITE_P(
    Signs, TamilScreen,
    ::testing::ValuesIn(inLanguage(
        u"Tamil",
        {Case{"DaySign", "Dy", u"\u0BF3"}, Case{"YearSign", "Yr", u"\u0BF5"},
         // Only where a word starts: inside one the keys are letters.
         Case{"lAbam", "lAbam", u"\u0BB2\u0BBE\u0BAA\u0BAE\u0BCD"},
         Case{"DyInsideWord", "aDy", u"\u0B85\u0B9F\u0BCD\u0BAF\u0BCD"},
         Case{"MoInsideWord", "aMo", u"\u0B85\u0B82\u0B92"},
         Case{"YrInsideWord", "aYr", u"\u0B85\u0BB0\u0BCD"},
         Case{"DbInsideWord", "aDba", u"\u0B85\u0B9F\u0BCD\u0BAA"},
         Case{"CrInsideWord", "aCra", u"\u0B85\u0B95\u0BCD\u0BB0"},
         Case{"RsDashInsideWord", "aRs-", u"\u0B85\u0BB1\u0BCD\u0BB8\u0BCD"},
         Case{"muyaRsi", "muyaRsi", u"\u0BAE\u0BC1\u0BAF\u0BB1\u0BCD\u0B9A\u0BBF"},
         Case{"muyaRsiFullLetters", "muyaRsi", u"\u0BAE\u0BC1\u0BAF\u0BB1\u0BCD\u0B9A\u0BBF",
              fullLetters},
         Case{"NoInsideWord", "kaNo", u"\u0B95\u0BA3\u0BCA"},
         Case{"NoAfterConsonant", "kNo", u"\u0B95\u0BCD\u0BA3\u0BCA"},
         Case{"NoAfterConsonantFullLetters", "kNo", u"\u0B95\u0BCD\u0BA3\u0BCA", fullLetters},
         Case{"NoDashIsTheLetters", "No-", u"\u0BA3\u0BCA"},
         Case{"SignAfterSpace", "a Dy", u"\u0B85 \u0BF3"}, Case{"AsAboveSign", "Ab", u"\u0BF8"},
         Case{"RupeeSign", "Rs-", u"\u0BF9"}, Case{"NumberSign", "No", u"\u0BFA"},
         Case{"RupeeSignOfBaseTables", "Rs", u"\u20B9"}, Case{"Om", "OM", u"\u0BD0"},
         // No avagraha: the dot passes through and a is the vowel.
         Case{"NoAvagraha", ".a", u".\u0B85"},
         // The numeral signs exist only while digits are Tamil.
         Case{"Ten", "1@", u"\u0BF0"}, Case{"Hundred", "1*", u"\u0BF1"},
         Case{"Thousand", "1'", u"\u0BF2"}, Case{"Digit", "5", u"\u0BEB"},
         Case{"TenLatinDigits", "1@", u"1@", latinDigits},
         Case{"DigitLatinDigits", "5", u"5", latinDigits},
         Case{"DashedDigitLatinDigits", "5-", u"\u0BEB", latinDigits},
         Case{"kFullLetters", "k", u"\u0B95", fullLetters}})),
    screenCaseName);

}  // namespace
}  // namespace talvorn::testing
