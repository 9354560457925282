// Keystroke processing mechanics: longest match, conditions, context rules.
#include <gtest/gtest.h>

#include "typing.h"

namespace talvorn::testing {
namespace {

// Types keys into an engine the test has already prepared and returns the resulting screen. The
// reset forgets keys from an earlier call but keeps added rules, so one engine can serve several
// checks. Text passed as screen stands for what was there before; the engine has no remembered
// keys for it.
std::u16string typeInto(CIndicEngine& engine, std::string_view keys, std::u16string screen = {}) {
    engine.reset();
    Typist typist([&](uint32_t c, bool ctrl, bool alt) { return engine.processKey(c, ctrl, alt); },
                  std::move(screen));
    typist.typeKeys(keys);
    return typist.screen();
}

// The full letter already carries the vowel a, so the edit is empty. It must still count as
// handled, or the application would insert a Latin a.
TEST(KeystrokeProcessing, InherentVowelAfterAConsonantIsHandledAndTypesNothing) {
    auto engine = makeEngine(u"Hindi");
    engine->processKey('k', false, false);
    EditResult edit = engine->processKey('a', false, false);
    EXPECT_TRUE(edit.handled);
    EXPECT_EQ(edit.backspaces, 0);
    EXPECT_EQ(edit.text, u"");
}

// The leading space gives i and * a previous key that is not a consonant: i then types the
// independent letter U+0907, while after k it types the sign U+093F.
TEST(KeystrokeProcessing, VowelSignAndNuktaNeedAConsonantBefore) {
    EXPECT_EQ(describe(typed(u"Hindi", " i")), describe(u" \u0907"));
    EXPECT_EQ(describe(typed(u"Hindi", "ki")), describe(u"\u0915\u093F"));
    EXPECT_EQ(describe(typed(u"Hindi", "b*")), describe(u"\u092C\u093C"));
    EXPECT_EQ(describe(typed(u"Hindi", " *")), describe(u" *"));  // no rule applies: passes through
}

// At the final ~ both rules match the first input, and the four-key rule wins and replaces
// everything shown. In the second input only &~ matches, so the $ before it stays.
TEST(KeystrokeProcessing, LongestCandidateWins) {
    auto engine = makeEngine(u"Hindi");
    engine->addRule(Symbol, Symbol, u"%$&~", u"4", false);
    engine->addRule(Symbol, Symbol, u"&~", u"2", false);
    EXPECT_EQ(describe(typeInto(*engine, "%$&~")), describe(u"4"));
    EXPECT_EQ(describe(typeInto(*engine, "$&~")), describe(u"$2"));
}

TEST(KeystrokeProcessing, UnmatchedLettersAreSwallowedAndOtherKeysPassThrough) {
    auto engine = makeEngine(u"Hindi");
    EditResult letter = engine->processKey('c', false, false);
    EXPECT_TRUE(letter.handled);
    EXPECT_EQ(letter.text, u"");
    EXPECT_FALSE(engine->processKey('~', false, false).handled);
}

TEST(KeystrokeProcessing, ControlCharactersAndChordsClearTheBufferAndPass) {
    auto engine = makeEngine(u"Hindi");
    // A fresh k fills the buffer each time round, so finding a filler afterwards shows that this
    // character cleared it. U+0915 stands for input that is not a key of the keyboard.
    for (uint32_t character : {13u, 9u, 127u, 27u, 0x0915u}) {
        engine->processKey('k', false, false);
        EXPECT_FALSE(engine->processKey(character, false, false).handled) << character;
        EXPECT_EQ(engine->keyBuffer().entry(0).key, kFillerKey);
    }
    engine->processKey('k', false, false);
    EXPECT_FALSE(engine->processKey('h', true, false).handled);
    EXPECT_FALSE(engine->processKey('h', false, true).handled);
    EXPECT_EQ(describe(typeInto(*engine, "h")), describe(u"\u0939"));  // a new word, not kh
}

// The application does the deleting here, so the engine forgets its keys rather than remember text
// that may be gone.
TEST(KeystrokeProcessing, BackspaceWithoutSmartBackspaceClearsTheBuffer) {
    auto engine = makeEngine(u"Hindi");
    engine->processKey('k', false, false);
    EXPECT_FALSE(engine->processKey(8, false, false).handled);
    EXPECT_EQ(engine->keyBuffer().entry(0).key, kFillerKey);
}

TEST(ContextRules, NasalRuleNeedsTheSecondSyllable) {
    auto engine = makeEngine(u"Hindi");
    // Takes back two keys, n and d, then replays M and the typed key k0, which is d. In "hind"
    // this gives the anusvara and U+0926; in " nd" the n opens the word, so the rule does not
    // apply.
    engine->addContextRule(u"nd", 2, 1000, 2, 2, 2, {'M', k0});
    EXPECT_EQ(describe(typeInto(*engine, " nd")), describe(u" \u0928\u094D\u0926"));
    EXPECT_EQ(describe(typeInto(*engine, "hind")), describe(u"\u0939\u093F\u0902\u0926"));
}

TEST(ContextRules, StopEntryShieldsShorterKeys) {
    auto engine = makeEngine(u"Hindi");
    engine->addContextRule(u"d", 0, 1000, 0, 1000, 1, {'M'});
    EXPECT_EQ(describe(typeInto(*engine, "d")), describe(u"\u0902"));
    // The longer key nd is found before d and ends the search although it replays nothing. Without
    // it, the d of " nd" would become an anusvara through the rule above.
    engine->addContextRule(u"nd", -1, 0, 0, 0, 0, {});
    EXPECT_EQ(describe(typeInto(*engine, " nd")), describe(u" \u0928\u094D\u0926"));
}

TEST(ContextRules, OmInsideAWordIsRetypedAsCandraOAndAnusvara) {
    EXPECT_EQ(describe(typed(u"Hindi", " OM")), describe(u" \u0950"));
    EXPECT_EQ(describe(typed(u"Hindi", "kOM")), describe(u"\u0915\u0949\u0902"));
    auto punjabi = makeEngine(u"Punjabi");
    // Punjabi has no entry for OM, so the lookup gives null.
    EXPECT_EQ(punjabi->contextRules().find(u"OM"), nullptr);
}

// Eight keys are remembered, as entries 0 to 7, so 8 is the first value out of range. Such steps
// are passed over without ending the replay: the k after them still types its letter.
TEST(ContextRules, ReplayValuesBeyondTheBufferAreSkipped) {
    auto engine = makeEngine(u"Hindi");
    engine->addContextRule(
        u"}", 0, 1000, 0, 1000, 1,
        {ReplayStep::entryKey(8), ReplayStep::entryKey(15), ReplayStep::entryKey(255), 'k'});
    EXPECT_EQ(describe(typeInto(*engine, "}")), describe(u"\u0915"));
}

// The rule takes back ] and replays } in its place, which completes %$&} and types 4. A second ]
// replays another }, but the last four keys are now $&}} and match nothing, so the 4 stays.
TEST(ContextRules, AKeyReplayedInPlaceOfTheTypedOneSeesTheKeysBefore) {
    auto engine = makeEngine(u"Hindi");
    engine->addRule(Symbol, Symbol, u"%$&}", u"4", false);
    engine->addContextRule(u"]", 0, 1000, 0, 1000, 1, {'}'});
    EXPECT_EQ(describe(typeInto(*engine, "%$&]")), describe(u"4"));
    EXPECT_EQ(describe(typeInto(*engine, "%$&]]")), describe(u"4"));  // } alone types nothing
}

// After a space, the replayed & stands alone and } pairs with it to type P. After %, the & has
// already been used with % to type 4, so the pair &} is skipped and } types its own S.
TEST(ContextRules, AReplayedKeySkipsAPairTheKeyBeforeTookUp) {
    auto engine = makeEngine(u"Hindi");
    engine->addRule(Symbol, Symbol, u"%&", u"4", false);  // & takes up the % before it
    engine->addRule(Standalone, Standalone, u"&}", u"P", false);
    engine->addRule(Standalone, Standalone, u"}", u"S", false);
    engine->addContextRule(u"&", 0, 1000, 0, 1000, 1, {k0, '}'});
    EXPECT_EQ(describe(typeInto(*engine, " &")), describe(u" P"));
    EXPECT_EQ(describe(typeInto(*engine, "%&")), describe(u"4S"));
}

TEST(ContextRules, AReplayedKeyFollowsRulesChangedSinceItWasTyped) {
    auto engine = makeEngine(u"Hindi");
    engine->addContextRule(u"k}", 0, 1000, 0, 1000, 2, {k1, k0});
    EXPECT_EQ(describe(typeInto(*engine, "k}")), describe(u"\u0915"));  // } replayed types nothing
    engine->reset();
    Typist typist(
        [&](uint32_t c, bool ctrl, bool alt) { return engine->processKey(c, ctrl, alt); });
    typist.typeKeys("k");
    // The rule changes between k and }, which is why this part drives its own Typist. Replaying k1
    // looks k up again instead of reusing its saved text, so U+0915 gives way to U+0916.
    engine->replaceRuleOutput(Consonant, u"k", u"\u0916");
    typist.typeKeys("}");
    EXPECT_EQ(describe(typist.screen()), describe(u"\u0916"));
}

// A chillu keeps the l it was made from, to turn back into it before a
// vowel; rules changed in between give the l the new rules make.
TEST(ContextRules, AChilluTurnsBackUnderRulesChangedSinceItWasTyped) {
    auto engine = makeEngine(u"Malayalam");
    EXPECT_EQ(describe(typeInto(*engine, "mala")), describe(u"\u0D2E\u0D32"));
    engine->reset();
    Typist typist(
        [&](uint32_t c, bool ctrl, bool alt) { return engine->processKey(c, ctrl, alt); });
    typist.typeKeys("mal");
    EXPECT_EQ(describe(typist.screen()), describe(u"\u0D2E\u0D7D"));
    // The chillu U+0D7D is already on the screen when the output of l changes. The a then replaces
    // it with U+0D33, not with the U+0D32 that the first check got.
    engine->replaceRuleOutput(Consonant, u"l", u"\u0D33");
    typist.typeKeys("a");
    EXPECT_EQ(describe(typist.screen()), describe(u"\u0D2E\u0D33"));
}

// Asking for eight keys back removes only what the remembered keys typed: the letter of a in the
// first case, nothing in the second. USER stays in both.
TEST(EditBounds, NoEditDeletesTextTheKeyboardDidNotType) {
    auto engine = makeEngine(u"Hindi");
    engine->addContextRule(u"}", 0, 1000, 0, 1000, 8, {'k'});  // takes back more than was typed
    EXPECT_EQ(describe(typeInto(*engine, "a}", u"USER")), describe(u"USER\u0915"));
    EXPECT_EQ(describe(typeInto(*engine, "}", u"USER")), describe(u"USER\u0915"));
}

// With a count of 100, both a and } are taken back before k is typed. With -5 only ~ is taken
// back, so the letter of a, U+0905, stays in front of the new U+0915.
TEST(EditBounds, ARollbackBeyondTheBufferTakesBackAllOfItAndANegativeOneTheTypedKey) {
    auto engine = makeEngine(u"Hindi");
    engine->addContextRule(u"}", 0, 1000, 0, 1000, 100, {'k'});
    engine->addContextRule(u"~", 0, 1000, 0, 1000, -5, {'k'});
    EXPECT_EQ(describe(typeInto(*engine, "a}", u"USER")), describe(u"USER\u0915"));
    EXPECT_EQ(describe(typeInto(*engine, "a~", u"USER")), describe(u"USER\u0905\u0915"));
}

TEST(EditBounds, LongEditsAreCutToTheHostRecordWithoutSplittingAPair) {
    auto engine = makeEngine(u"Hindi");
    // U+11600 takes two UTF-16 units, so this output has nine and fits whole. The next one has
    // ten; a cut after nine would leave half of the pair, so the whole pair goes and eight units
    // remain.
    engine->addRule(Symbol, Symbol, u"}", u"0123456\U00011600", false);
    EditResult edit = engine->processKey('}', false, false);
    EXPECT_EQ(edit.text, u"0123456\U00011600");
    engine->addRule(Symbol, Symbol, u"~", u"01234567\U00011600", false);
    edit = engine->processKey('~', false, false);
    EXPECT_EQ(edit.text, u"01234567");
}

}  // namespace
}  // namespace talvorn::testing
