// Marathi Modi, Meitei, Santali and Sora typed through the real plug-in.
#include <gtest/gtest.h>

#include "plugin.h"
#include "screen_table.h"
#include "typing.h"

namespace talvorn::testing {
namespace {

using Case = ScreenCase;

class OwnScriptScreen : public ScreenTable {};

TEST_P(OwnScriptScreen, TypesTheExpectedScreen) {
    expectTypedThroughPlugin();
}

// Modi is outside the Basic Multilingual Plane: every letter is a surrogate pair.
INSTANTIATE_TEST_SUITE_P(
    MarathiModi, OwnScriptScreen,
    ::testing::Values(
        Case{"danda", u"Marathi Modi", "|", u"\U00011641"},
        Case{"kuRsI", u"Marathi Modi", "kuRsI",
             u"\U0001160E\U00011633\U00011628\U0001163F\U0001162D\U00011632"},
        Case{"doubleDanda", u"Marathi Modi", "||", u"\U00011642"},
        Case{"literalBar", u"Marathi Modi", "|-", u"|"},
        Case{"abbreviationSign", u"Marathi Modi", "@", u"\U00011643"},
        Case{"doubledAt", u"Marathi Modi", "@@", u"@"},
        Case{"dashedAt", u"Marathi Modi", "@-", u"@"},
        // Inside a word a nasal before a consonant becomes the anusvara.
        Case{"kanka", u"Marathi Modi", "kanka", u"\U0001160E\U0001163D\U0001160E"},
        Case{"kanchA", u"Marathi Modi", "kanchA", u"\U0001160E\U0001163D\U00011613\U00011630"},
        Case{"kampa", u"Marathi Modi", "kampa", u"\U0001160E\U0001163D\U00011622"},
        // At the start of a word the nasal stays a consonant joined by the virama.
        Case{"nkAtWordStart", u"Marathi Modi", "nk", u"\U00011621\U0001163F\U0001160E"},
        Case{"nkAfterSpace", u"Marathi Modi", "ka nk",
             u"\U0001160E \U00011621\U0001163F\U0001160E"},
        Case{"zwnj", u"Marathi Modi", "k-^", u"\U0001160E\U0001163F\u200C"}),
    screenCaseName);

INSTANTIATE_TEST_SUITE_P(
    Meitei, OwnScriptScreen,
    ::testing::Values(
        // A consonant that closes a syllable is typed as its lonsum.
        Case{"akEndsInLonsum", u"Meitei", "ak", u"\uABD1\uABDB"},
        Case{"kakEndsInLonsum", u"Meitei", "kak", u"\uABC0\uABDB"},
        Case{"alEndsInLonsum", u"Meitei", "al", u"\uABD1\uABDC"},
        Case{"angEndsInNgouLonsum", u"Meitei", "ang", u"\uABD1\uABE1"},
        // A vowel or h after it brings the full consonant back.
        Case{"akaFullConsonant", u"Meitei", "aka", u"\uABD1\uABC0"},
        Case{"akhFullAspirate", u"Meitei", "akh", u"\uABD1\uABC8"},
        Case{"angaFullNgou", u"Meitei", "anga", u"\uABD1\uABC9"},
        Case{"atiFullConsonant", u"Meitei", "ati", u"\uABD1\uABC7\uABE4"},
        // A is the long vowel aa, before which the lonsum turns back as well.
        Case{"imA", u"Meitei", "imA", u"\uABCF\uABC3\uABE5"},
        Case{"ipA", u"Meitei", "ipA", u"\uABCF\uABC4\uABE5"},
        Case{"mangA", u"Meitei", "mangA", u"\uABC3\uABC9\uABE5"},
        Case{"kAnglA", u"Meitei", "kAnglA", u"\uABC0\uABE5\uABE1\uABC2\uABE5"},
        Case{"zwnj", u"Meitei", "k-^", u"\uABC0\uABED\u200C"},
        // At the start of a word a consonant is never a lonsum.
        Case{"kAtWordStart", u"Meitei", "k", u"\uABC0"}, Case{"lumIyek", u"Meitei", "q", u"\uABEC"},
        Case{"cheikhei", u"Meitei", "||", u"\uABEB"}, Case{"dandaStays", u"Meitei", "|", u"\u0964"},
        // The nung sign is typed with .n wherever it stands and no lonsum rule rewrites it.
        Case{"nungAlone", u"Meitei", ".n", u"\uABEA"},
        Case{"nungAfterVowel", u"Meitei", "a.n", u"\uABD1\uABEA"},
        Case{"nungInsideWord", u"Meitei", "aka.n", u"\uABD1\uABC0\uABEA"},
        // The avagraha of the base tables is gone: ".a" is a full stop and a vowel.
        Case{"noAvagraha", u"Meitei", ".a", u".\uABD1"}),
    screenCaseName);

INSTANTIATE_TEST_SUITE_P(
    Santali, OwnScriptScreen,
    ::testing::Values(
        Case{"mucaad", u"Santali", "|", u"\u1C7E"},
        Case{"doubleMucaad", u"Santali", "||", u"\u1C7F"},
        Case{"gaahlaaTtuddag", u"Santali", ".", u"\u1C79"},
        Case{"fullStop", u"Santali", ".-", u"."},
        Case{"colonIsMuGaahlaa", u"Santali", ":", u"\u1C7A"},
        Case{"mDotIsMuGaahlaa", u"Santali", "M.", u"\u1C7A"}, Case{"colon", u"Santali", ":-", u":"},
        Case{"relaa", u"Santali", "~", u"\u1C7B"}, Case{"doubledTilde", u"Santali", "~~", u"~"},
        Case{"dashedTilde", u"Santali", "~-", u"~"}, Case{"phaarkaa", u"Santali", "_", u"\u1C7C"},
        Case{"underscore", u"Santali", "_-", u"_"}, Case{"ahad", u"Santali", "z", u"\u1C7D"},
        Case{"muTtuddag", u"Santali", "M", u"\u1C78"},
        Case{"consonantWithVowel", u"Santali", "ko", u"\u1C60\u1C5A"},
        // Without a virama the joiner keys are not rules: the dashes pass through.
        Case{"twoDashesPassThrough", u"Santali", "k--", u"\u1C60-"},
        Case{"threeDashesPassThrough", u"Santali", "k---", u"\u1C60--"},
        Case{"noAvagraha", u"Santali", "k.a", u"\u1C60\u1C79\u1C5F"},
        // Aspirates take the mark ᱷ, as H types it.
        Case{"kh", u"Santali", "kh", u"\u1C60\u1C77"},
        Case{"gh", u"Santali", "gh", u"\u1C5C\u1C77"},
        Case{"chh", u"Santali", "chh", u"\u1C6A\u1C77"},
        Case{"jh", u"Santali", "jh", u"\u1C61\u1C77"},
        Case{"th", u"Santali", "th", u"\u1C5B\u1C77"},
        Case{"dh", u"Santali", "dh", u"\u1C6B\u1C77"},
        Case{"Th", u"Santali", "Th", u"\u1C74\u1C77"},
        Case{"Dh", u"Santali", "Dh", u"\u1C70\u1C77"},
        Case{"ph", u"Santali", "ph", u"\u1C6F\u1C77"},
        Case{"bh", u"Santali", "bh", u"\u1C75\u1C77"}, Case{"hAlone", u"Santali", "h", u"\u1C66"},
        Case{"ch", u"Santali", "ch", u"\u1C6A"},
        Case{"gaahlaaInsideWord", u"Santali", "o.", u"\u1C5A\u1C79"},
        // Ol Chiki joins no letters: no joiner keys.
        Case{"noJoiner", u"Santali", "k^", u"\u1C60^"}),
    screenCaseName);

INSTANTIATE_TEST_SUITE_P(
    Sora, OwnScriptScreen,
    ::testing::Values(Case{"consonantAndVowelSign", u"Sora", "ka", u"\U000110DF\U000110E2"},
                      Case{"viramaTypesNothing", u"Sora", "k-", u"\U000110DF"},
                      Case{"noJoiner", u"Sora", "k`", u"\U000110DF`"},
                      Case{"digit", u"Sora", "5", u"\U000110F5"},
                      // No OM context rule: inside a word O, M is still the OM sign.
                      Case{"omInsideWord", u"Sora", "kOM", u"\U000110DF\u0950"}),
    screenCaseName);

TEST(OwnScriptRules, SoraHasNoContextRuleWhileModiAndSantaliHaveOm) {
    EXPECT_EQ(makeEngine(u"Sora")->contextRules().keyCount(), 0u);
    EXPECT_NE(makeEngine(u"Marathi Modi")->contextRules().find(u"OM"), nullptr);
    EXPECT_NE(makeEngine(u"Santali")->contextRules().find(u"OM"), nullptr);
    EXPECT_EQ(makeEngine(u"Meitei")->contextRules().find(u"OM"), nullptr);
}

TEST(OwnScriptRules, ModiOutputsAreWholeSurrogatePairsAndNeverShifted) {
    EXPECT_EQ(describe(makeEngine(u"Marathi Modi")->virama()), describe(u"\U0001163F"));
    EXPECT_EQ(describe(typedThroughPlugin(u"Marathi Modi", "kx")),
              describe(u"\U0001160E\U0001163F\U0001160E\U0001163F\U0001162C"));
}

}  // namespace
}  // namespace talvorn::testing
