// Assamese, Bengali and Manipuri typed through the real plug-in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plugin.h"
#include "screen_table.h"
#include "typing.h"

namespace talvorn::testing {
namespace {

using Case = ScreenCase;

class BengaliScriptScreen : public ScreenTable {};

TEST_P(BengaliScriptScreen, TypesTheExpectedScreen) {
    expectTypedThroughPlugin();
}

const Settings latinDigits{.digitsLatin = true};

// The marks every Bengali-script language shares, typed in each of the three.
std::vector<Case> sharedMarks(const std::u16string& language) {
    return {
        {"KhandaTa", language, "t_", u"\u09CE"},
        {"Isshar", language, "@", u"\u09FA"},
        {"DoubledAt", language, "@@", u"@"},
        {"DashedAt", language, "@-", u"@"},
        {"GandaMark", language, "G_", u"\u09FB"},
        {"YaPhalaZ", language, "kZ", u"\u0995\u09CD\u09AF"},
        {"YaPhalaDashZ", language, "k-z", u"\u0995\u09CD\u09AF"},
        {"AuLengthMark", language, "koU", u"\u0995\u09D7"},
        {"ModifierApostrophe", language, "'", u"\u02BC"},
        {"PlainApostrophe", language, "'-", u"'"},
        {"RupeeMark", language, "Rs-", u"\u09F2"},
        {"RupeeSignOfBaseTables", language, "Rs", u"\u20B9"},
        {"BengaliRupeeSign", language, "T_", u"\u09F3"},
        {"NumeratorOne", language, "1_", u"\u09F4"},
        {"NumeratorFour", language, "4_", u"\u09F7"},
        {"NumeratorOneLess", language, "12_", u"\u09F8"},
        {"DenominatorSixteen", language, "A_", u"\u09F9"},
        // With Latin digits a plain digit is Latin, but the numerators stay.
        {"NumeratorOneLatinDigits", language, "1_", u"\u09F4", latinDigits},
        {"NumeratorOneLessLatinDigits", language, "12_", u"\u09F8", latinDigits},
        {"DigitLatinDigits", language, "5", u"5", latinDigits},
        {"DashedDigitLatinDigits", language, "5-", u"\u09EB", latinDigits},
        {"Rra", language, "R", u"\u09DC"},
        {"RraNuktaKey", language, "D*", u"\u09DC"},
        {"Rha", language, "Rh", u"\u09DD"},
        {"RhaNuktaKey", language, "Dh*", u"\u09DD"},
        {"YyaNuktaKey", language, "ay*", u"\u0986\u09DF"},
        {"RhaVirama", language, "Dh*-", u"\u09DD\u09CD"},
        {"NuktaVirama", language, "b*-", u"\u09AC\u09BC\u09CD"},
        // R and i after a vowel are ড় and the vowel sign; the vocalic r keys stay
        // after a consonant and at the start of a word.
        {"baRi", language, "baRi", u"\u09AC\u09BE\u09DC\u09BF"},
        {"gaRI", language, "gaRI", u"\u0997\u09BE\u09DC\u09C0"},
        // Also after the candrabindu, anusvara, visarga and khanda ta.
        {"kaMRi", language, "ka.mRi", u"\u0995\u09BE\u0981\u09DC\u09BF"},
        {"kaMRI", language, "ka.mRI", u"\u0995\u09BE\u0981\u09DC\u09C0"},
        {"kaCandrabinduRi", language, "kaM-Ri", u"\u0995\u09BE\u0981\u09DC\u09BF"},
        {"kaAnusvaraRi", language, "kaMRi", u"\u0995\u09BE\u0982\u09DC\u09BF"},
        {"kaVisargaRi", language, "ka:Ri", u"\u0995\u09BE\u0983\u09DC\u09BF"},
        {"kaKhandaTaRi", language, "kat_Ri", u"\u0995\u09BE\u09CE\u09DC\u09BF"},
        {"keRi", language, "ke_Ri", u"\u0995\u09C7\u09DC\u09BF"},
        // .n g is ঁ and গ, whose i is the vocalic r sign.
        {"kaCandrabinduGRi", language, "ka.ngRi", u"\u0995\u09BE\u0981\u0997\u09C3"},
        {"RiAfterInherentVowel", language, "boRi", u"\u09AC\u09DC\u09BF"},
        {"vocalicRSign", language, "kRi", u"\u0995\u09C3"},
        {"vocalicRAtWordStart", language, "Ri", u"\u098B"},
        // The inherent vowel ended with "-" before the vowel letter (মই, not মৈ).
        {"moI", language, "mo-i", u"\u09AE\u0987"},
        {"oiSign", language, "moi", u"\u09AE\u09C8"},
        // The joiner keeps a visible virama inside a word (উপ্‌ড়).
        {"zwnj", language, "up-^Ra", u"\u0989\u09AA\u09CD\u200C\u09DC\u09BE"},
    };
}

INSTANTIATE_TEST_SUITE_P(AssameseShared, BengaliScriptScreen,
                         ::testing::ValuesIn(sharedMarks(u"Assamese")), screenCaseName);
INSTANTIATE_TEST_SUITE_P(BengaliShared, BengaliScriptScreen,
                         ::testing::ValuesIn(sharedMarks(u"Bengali")), screenCaseName);
INSTANTIATE_TEST_SUITE_P(ManipuriShared, BengaliScriptScreen,
                         ::testing::ValuesIn(sharedMarks(u"Manipuri")), screenCaseName);

INSTANTIATE_TEST_SUITE_P(
    Bengali, BengaliScriptScreen,
    ::testing::Values(
        // y is য where a word or a cluster begins, য় after a vowel; y* is য় everywhere.
        Case{"yAtWordStart", u"Bengali", "y", u"\u09AF"},
        Case{"yAfterVowel", u"Bengali", "ay", u"\u0986\u09DF"},
        Case{"yAfterConsonant", u"Bengali", "ky", u"\u0995\u09CD\u09AF"},
        Case{"yInSecondSyllableCluster", u"Bengali", "baky", u"\u09AC\u09BE\u0995\u09CD\u09AF"},
        Case{"yStarAtWordStart", u"Bengali", "y*", u"\u09DF"},
        Case{"yStarAfterConsonant", u"Bengali", "ky*", u"\u0995\u09CD\u09DF"},
        // The jñ shortcut is shielded from the rules of y.
        Case{"GyAtWordStart", u"Bengali", "Gy", u"\u099C\u09CD\u099E"},
        // x alone at the start of a word is এক্স; after k it is ষ.
        Case{"xAtWordStart", u"Bengali", "x", u"\u098F\u0995\u09CD\u09B8"},
        Case{"xAfterSpace", u"Bengali", "k x", u"\u0995 \u098F\u0995\u09CD\u09B8"},
        Case{"kx", u"Bengali", "kx", u"\u0995\u09CD\u09B7"},
        Case{"kxInsideWord", u"Bengali", "lakxmI",
             u"\u09B2\u09BE\u0995\u09CD\u09B7\u09CD\u09AE\u09C0"},
        // ঞ before the palatals, inside a word only.
        Case{"nj", u"Bengali", "anj", u"\u0986\u099E\u09CD\u099C"},
        Case{"nC", u"Bengali", "anC", u"\u0986\u099E\u09CD\u099A"},
        Case{"nch", u"Bengali", "anch", u"\u0986\u099E\u09CD\u099A"},
        Case{"njAtWordStart", u"Bengali", "nj", u"\u09A8\u09CD\u099C"},
        // The velar nasal rules it shares with Assamese.
        Case{"nk", u"Bengali", "anka", u"\u0986\u0999\u09CD\u0995\u09BE"},
        Case{"nkAtWordStart", u"Bengali", "nk", u"\u09A8\u09CD\u0995"},
        Case{"ngEndingWord", u"Bengali", "bang", u"\u09AC\u09BE\u0982"},
        Case{"ngBeforeVowel", u"Bengali", "banga", u"\u09AC\u09BE\u0999\u09CD\u0997\u09BE"},
        Case{"ngBeforeInherentVowel", u"Bengali", "bango", u"\u09AC\u09BE\u0999\u09CD\u0997"},
        Case{"ngBeforeH", u"Bengali", "bangh", u"\u09AC\u09BE\u0999\u09CD\u0998"},
        Case{"ngAtWordStart", u"Bengali", "nga", u"\u0982\u0986"},
        // A, I and U are a, ee and oo: ng before them is ঙ plus g too.
        Case{"ngBeforeCapitalA", u"Bengali", "bangA", u"\u09AC\u09BE\u0999\u09CD\u0997\u09BE"},
        Case{"ngBeforeCapitalI", u"Bengali", "bangI", u"\u09AC\u09BE\u0999\u09CD\u0997\u09C0"},
        Case{"ngBeforeCapitalU", u"Bengali", "bangU", u"\u09AC\u09BE\u0999\u09CD\u0997\u09C2"},
        Case{"ngBeforeEe", u"Bengali", "bangee", u"\u09AC\u09BE\u0999\u09CD\u0997\u09C0"},
        // The consonants of the base tables that Assamese and Manipuri replace.
        Case{"r", u"Bengali", "r", u"\u09B0"}, Case{"w", u"Bengali", "w", u"\u09AC"},
        Case{"v", u"Bengali", "v", u"\u09AD"}),
    screenCaseName);

INSTANTIATE_TEST_SUITE_P(
    Assamese, BengaliScriptScreen,
    ::testing::Values(
        Case{"r", u"Assamese", "r", u"\u09F0"}, Case{"w", u"Assamese", "w", u"\u09F1"},
        Case{"v", u"Assamese", "v", u"\u09F1"},
        Case{"nk", u"Assamese", "anka", u"\u0986\u0999\u09CD\u0995\u09BE"},
        Case{"nkAtWordStart", u"Assamese", "nk", u"\u09A8\u09CD\u0995"},
        Case{"ngEndingWord", u"Assamese", "bang", u"\u09AC\u09BE\u0982"},
        Case{"ngBeforeVowel", u"Assamese", "banga", u"\u09AC\u09BE\u0999\u09CD\u0997\u09BE"},
        Case{"ngBeforeH", u"Assamese", "bangh", u"\u09AC\u09BE\u0999\u09CD\u0998"},
        Case{"ngBeforeCapitalI", u"Assamese", "bangI", u"\u09AC\u09BE\u0999\u09CD\u0997\u09C0"},
        // The rules of y and x are Bengali's only.
        Case{"yAtWordStart", u"Assamese", "y", u"\u09DF"},
        Case{"ky", u"Assamese", "ky", u"\u0995\u09CD\u09DF"},
        Case{"nj", u"Assamese", "anj", u"\u0986\u09A8\u09CD\u099C"}),
    screenCaseName);

INSTANTIATE_TEST_SUITE_P(
    Manipuri, BengaliScriptScreen,
    ::testing::Values(
        Case{"w", u"Manipuri", "w", u"\u09F1"}, Case{"v", u"Manipuri", "v", u"\u09F1"},
        Case{"r", u"Manipuri", "r", u"\u09B0"},
        // ng before a vowel keeps the anusvara and types the g after it.
        Case{"ngBeforeVowel", u"Manipuri", "banga", u"\u09AC\u09BE\u0982\u0997\u09BE"},
        Case{"ngBeforeInherentVowel", u"Manipuri", "bango", u"\u09AC\u09BE\u0982\u0997"},
        Case{"ngBeforeH", u"Manipuri", "bangh", u"\u09AC\u09BE\u0982\u0998"},
        Case{"ngEndingWord", u"Manipuri", "bang", u"\u09AC\u09BE\u0982"},
        Case{"ngAtWordStart", u"Manipuri", "nga", u"\u0982\u0986"},
        Case{"ngBeforeCapitalA", u"Manipuri", "bangA", u"\u09AC\u09BE\u0982\u0997\u09BE"},
        // No velar nasal before k, and no rules of y.
        Case{"nk", u"Manipuri", "anka", u"\u0986\u09A8\u09CD\u0995\u09BE"},
        Case{"yAtWordStart", u"Manipuri", "y", u"\u09DF"}),
    screenCaseName);

}  // namespace
}  // namespace talvorn::testing
