// The block of rules that nine Devanagari languages share: the same keys must
// type the same letters in each of them, through the real plug-in.
#include <gtest/gtest.h>

#include <vector>

#include "plugin.h"
#include "typing.h"
#include "typist.h"

namespace talvorn::testing {
namespace {

struct Typed {
    std::string keys;
    std::u16string screen;
};

const std::vector<std::u16string> kSharedBlockLanguages = {u"Hindi",    u"Nepali",   u"Marathi",
                                                           u"Konkani",  u"Dogri",    u"Maithili",
                                                           u"Kashmiri", u"Sanskrit", u"Sindhi"};

// Each key is followed by a, so that Sanskrit's half letter gets its vowel.
const std::vector<Typed> kNuktaKeysOfEveryLanguage = {
    {"k*a", u"\u0958"}, {"qa", u"\u0958"},  {"Ka", u"\u0958"},   {"kh*a", u"\u0959"},
    {"Qa", u"\u0959"},  {"Kha", u"\u0959"}, {"g*a", u"\u095A"},  {"Ga", u"\u095A"},
    {"j*a", u"\u095B"}, {"D*a", u"\u095C"}, {"ph*a", u"\u095E"}, {"f*a", u"\u095E"},
    {"Fa", u"\u095E"},  {"y*a", u"\u095F"}, {"Ya", u"\u095F"},   {"n*a", u"\u0929"},
    {"r*a", u"\u0931"}, {"R*a", u"\u0931"},
};

TEST(DevanagariSharedBlock, NuktaKeysTypeTheSameLetterInEveryLanguage) {
    for (const std::u16string& language : kSharedBlockLanguages)
        for (const Typed& row : kNuktaKeysOfEveryLanguage)
            EXPECT_EQ(describe(typedThroughPlugin(language, row.keys)), describe(row.screen))
                << utf8(language) << " keys " << row.keys;
}

// Kashmiri types ज़ with z and has no ढ़ or ऴ; the others type ज़ with J.
TEST(DevanagariSharedBlock, OnlyKashmiriLacksJAndDhaAndLlla) {
    for (const std::u16string& language : kSharedBlockLanguages) {
        if (language == u"Kashmiri") continue;
        EXPECT_EQ(describe(typedThroughPlugin(language, "Ja")), describe(u"\u095B"))
            << utf8(language);
        EXPECT_EQ(describe(typedThroughPlugin(language, "Dh*a")), describe(u"\u095D"))
            << utf8(language);
        EXPECT_EQ(describe(typedThroughPlugin(language, "L*a")), describe(u"\u0934"))
            << utf8(language);
    }
    EXPECT_EQ(describe(typedThroughPlugin(u"Kashmiri", "za")), describe(u"\u095B"));
    EXPECT_EQ(describe(typedThroughPlugin(u"Kashmiri", "Ja")), describe(u"\u0905"));
}

TEST(DevanagariSharedBlock, ShortVowelsInEveryLanguageButSanskrit) {
    const std::vector<Typed> shortVowels = {{"a_", u"\u0904"},        {"E_", u"\u090E"},
                                            {"O_", u"\u0912"},        {"kE_", u"\u0915\u0946"},
                                            {"kO_", u"\u0915\u094A"}, {"ka_", u"\u0915_"}};
    for (const std::u16string& language : kSharedBlockLanguages) {
        if (language == u"Sanskrit") continue;
        for (const Typed& row : shortVowels)
            EXPECT_EQ(describe(typedThroughPlugin(language, row.keys)), describe(row.screen))
                << utf8(language) << " keys " << row.keys;
    }
}

// The typing rules are read when the rules are built: a changed setting takes
// effect when the settings page rebuilds the registry, without a new language.
TEST(DevanagariSharedBlock, ChangedTypingRuleAppliesWhenTheRulesAreRebuilt) {
    for (const std::u16string& language : {std::u16string(u"Hindi"), std::u16string(u"Kashmiri")}) {
        auto engine = makeEngine(language);
        engine->HindiTypingRule = u"Panchamakshar";
        engine->KashmiriTypingRule = u"Panchamakshar";
        engine->rebuildLanguageRegistry();
        Typist typist(
            [&](uint32_t c, bool ctrl, bool alt) { return engine->processKey(c, ctrl, alt); });
        typist.typeKeys("gangA");
        EXPECT_EQ(describe(typist.screen()), describe(u"\u0917\u0919\u094D\u0917\u093E"))
            << utf8(language);
    }
}

// Hindi's tables are known to hold 173 rules under 145 keys (the joiner keys
// among them), and 24 context rules (the anusvara set and the OM rule), each
// under its own key. A missing
// alternative key or an extra row changes the count.
TEST(DevanagariSharedBlock, HindiTablesHoldTheirKnownNumberOfRules) {
    auto engine = makeEngine(u"Hindi");
    size_t rules = 0;
    // forEach is only offered on a writable table; nothing is changed here.
    engine->rules().forEach([&](TextView, const RuleTable::List& list) { rules += list.size(); });
    EXPECT_EQ(rules, 174u);  // Rs holds the rupee sign after a vowel too
    EXPECT_EQ(engine->rules().keyCount(), 145u);
    EXPECT_EQ(engine->contextRules().keyCount(), 25u);  // and Rs the letters inside a word
}

}  // namespace
}  // namespace talvorn::testing
