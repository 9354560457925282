// The registry and the language switch: which rules are built, and when.
#include <gtest/gtest.h>

#include "screen_table.h"
#include "typing.h"

namespace talvorn::testing {
namespace {

// The comma in the first search matters: a bare "Marathi" could also match inside "Marathi Modi".
// A plain Marathi sorts first because it is the shorter prefix. Sorting with the commas attached
// would reverse the pair, since a space (0x20) is below a comma (0x2C).
TEST(LanguageRegistry, NamesSortCodeUnitByCodeUnit) {
    auto engine = makeEngine(u"Hindi");
    std::u16string names = engine->languageNames();
    EXPECT_LT(names.find(u"Marathi,"), names.find(u"Marathi Modi"));
    EXPECT_LT(names.find(u"Marathi Modi"), names.find(u"Meitei"));
    EXPECT_LT(names.find(u"Santali"), names.find(u"Sindhi"));
    EXPECT_LT(names.find(u"Sindhi"), names.find(u"Sora"));
    // The icon ids expected in these tests equal 1000 plus the zero-based place in the sorted
    // list: Hindi 5, Marathi Modi 13, Sora 21. A name outside the registry gives 0.
    EXPECT_EQ(engine->iconIdOf(u"Sora"), 1021);
    EXPECT_EQ(engine->iconIdOf(u"English"), 0);
}

TEST(LanguageRegistry, HalfLettersFollowTheFullLetterSetting) {
    for (const char16_t* language :
         {u"Kannada", u"Malayalam", u"Sanskrit", u"Santali", u"Sora", u"Tamil", u"Telugu"}) {
        // The engine is a temporary that lives until the end of the statement, so the flag is read
        // at once and no language pointer is kept.
        EXPECT_TRUE(makeEngine(language)->currentLanguage()->outputHalfLetter) << utf8(language);
        EXPECT_FALSE(makeEngine(language, Settings{.fullLetters = true})
                         ->currentLanguage()
                         ->outputHalfLetter);
    }
    // Hindi has the flag off even with default settings, so it is not simply the opposite of
    // fullLetters.
    EXPECT_FALSE(makeEngine(u"Hindi")->currentLanguage()->outputHalfLetter);
}

TEST(LanguageSwitch, StartsWithHindi) {
    CIndicEngine engine{std::filesystem::path()};
    EXPECT_EQ(engine.currentLanguage()->name, u"Hindi");
    EXPECT_EQ(engine.currentLanguage()->iconId, 1005);
    // The letter shows that the Hindi rules are in place too, not just the name and icon.
    EXPECT_EQ(engine.processKey('k', false, false).text, u"\u0915");
}

// A rule added after the build survives only if the switch leaves the rules alone.
TEST(LanguageSwitch, SameLanguageOnlyClearsTheBuffer) {
    auto engine = makeEngine(u"Tamil");
    engine->addRule(Symbol, Symbol, u"}", u"kept", false);
    // Besides checking the half letter, this leaves k in the buffer so that the switch has
    // something to clear.
    EXPECT_EQ(engine->processKey('k', false, false).text, u"\u0B95\u0BCD");
    engine->switchLanguage(u"Tamil");
    // a starts a new word: the independent vowel, not the inherent vowel after k.
    EXPECT_EQ(engine->processKey('a', false, false).text, u"\u0B85");
    EXPECT_EQ(engine->processKey('}', false, false).text, u"kept");
}

TEST(LanguageSwitch, BengaliAfterAssameseRebuildsTheRules) {
    auto engine = makeEngine(u"Assamese");
    EXPECT_EQ(engine->processKey('r', false, false).text, u"\u09F0");
    engine->switchLanguage(u"Bengali");
    // The space ends the word, so the next letter is typed on its own and not as part of a
    // cluster.
    engine->processKey(' ', false, false);
    EXPECT_EQ(engine->processKey('r', false, false).text, u"\u09B0");
    engine->processKey(' ', false, false);
    EXPECT_EQ(engine->processKey('w', false, false).text, u"\u09AC");
}

TEST(LanguageSwitch, RebuildingTheRegistryAppliesNewSettingsToTheCurrentLanguage) {
    auto engine = makeEngine(u"Kannada");
    EXPECT_EQ(engine->processKey('k', false, false).text, u"\u0C95\u0CCD");
    // The order matters: the rebuild has to come after the new value is set, and the language must
    // still be Kannada afterwards.
    engine->OutputFullLetter = true;
    engine->rebuildLanguageRegistry();
    EXPECT_EQ(engine->currentLanguage()->name, u"Kannada");
    EXPECT_EQ(engine->processKey('k', false, false).text, u"\u0C95");
}

using BaseCase = ScreenCase;

class BaseTables : public ScreenTable {};

TEST_P(BaseTables, TypeTheSkeletonLetters) {
    expectTypedByEngine();
}

// Each row gives a name, a language, the keys, the expected screen and, where needed, settings.
// Names must be unique within the suite. In "5 5-" the dash swaps the digit form: Hindi gives the
// native five and then a Latin 5, and digitsLatin reverses the two. The spaces in "g c K" start a
// new word each time, so each key shows its own letter with a virama.
INSTANTIATE_TEST_SUITE_P(
    Cases, BaseTables,
    ::testing::Values(BaseCase{"HindiKsha", u"Hindi", "x", u"\u0915\u094D\u0937"},
                      BaseCase{"HindiGya", u"Hindi", "Gy", u"\u091C\u094D\u091E"},
                      BaseCase{"HindiCapitalR", u"Hindi", "R", u"\u0930"},
                      BaseCase{"BengaliKa", u"Bengali", "ka", u"\u0995\u09BE"},
                      BaseCase{"BengaliInherentO", u"Bengali", "ko", u"\u0995"},
                      BaseCase{"TamilAlternativesOfKa", u"Tamil", "g c K",
                               u"\u0B95\u0BCD \u0B95\u0BCD \u0B95\u0BCD"},
                      BaseCase{"TamilNumeralTen", u"Tamil", "1@", u"\u0BF0"},
                      BaseCase{"TamilNoNumeralWithLatinDigits", u"Tamil", "1@", u"1@",
                               Settings{.digitsLatin = true}},
                      BaseCase{"GujaratiOm", u"Gujarati", "OM", u"\u0AD0"},
                      BaseCase{"OdiaOm", u"Odia", "OM", u"\u0950"},
                      BaseCase{"NativeFive", u"Hindi", "5 5-", u"\u096B 5"},
                      BaseCase{"LatinFive", u"Hindi", "5 5-", u"5 \u096B",
                               Settings{.digitsLatin = true}},
                      BaseCase{"KannadaHasNoOm", u"Kannada", "OM", u"\u0C93\u0C82"},
                      BaseCase{"SoraViramaTypesNothing", u"Sora", "s-", u"\U000110D0"},
                      BaseCase{"ModiSurrogatePairs", u"Marathi Modi", "ka", u"\U0001160E"}),
    screenCaseName);

}  // namespace
}  // namespace talvorn::testing
