// The key buffer: eight remembered keys, composing an entry, smart backspace.
#include <gtest/gtest.h>

#include "screen_table.h"
#include "typing.h"

namespace talvorn::testing {
namespace {

TEST(KeyBuffer, RemembersOnlyTheLastEightKeys) {
    CKeyManager keys;
    for (char key : std::string("abcdefghi")) keys.appendKey(key);
    std::string remembered;
    for (size_t i = 0; i < kRememberedKeys; ++i) remembered += keys.entry(i).key;
    EXPECT_EQ(remembered, "ihgfedcb");
    std::string chain;
    for (size_t i = 0; i < kChainReach; ++i) chain += keys.state(i).key;
    EXPECT_EQ(chain, "ihgfe");
}

TEST(KeyBuffer, ResetTwiceKeepsTheSameFillers) {
    CKeyManager keys;
    keys.appendKey('k');
    keys.reset();
    const CKeyManagerState* filler = &keys.entry(0).newestState();
    keys.reset();
    EXPECT_EQ(&keys.entry(0).newestState(), filler);
    EXPECT_EQ(keys.entry(0).key, kFillerKey);
}

TEST(KeyBuffer, CandidatesReachIntoFillersWithoutMatchingThem) {
    CKeyManager keys;
    for (char key : std::string("kar")) keys.appendKey(key);
    EXPECT_EQ(keys.chainKeys(), RuleTable::packKey(u"\x1B"
                                                   u"kar"));
    EXPECT_EQ(keys.chainKeys() & 0xFFFFFF, RuleTable::packKey(u"kar"));
    EXPECT_EQ(keys.entryKeys(), keys.chainKeys());
}

struct ComposeCase {
    const char* name;
    std::u16string olderText;
    int16_t olderBackspaces;
    std::u16string newerText;
    int16_t newerBackspaces;
    std::u16string composed;
    int16_t composedBackspaces;
};

class ComposeEntry : public ::testing::TestWithParam<ComposeCase> {};

TEST_P(ComposeEntry, GivesTheNetEffectOfItsStates) {
    const ComposeCase& c = GetParam();
    // Two states compose inline; behind a first state that typed and deleted
    // nothing, the same two go through the loop over any number of states.
    for (bool behindAnEmptyState : {false, true}) {
        CKeyManager keys;
        CKeyEntry& entry = keys.appendKey('x');
        if (behindAnEmptyState) {
            entry.newestState().text.clear();
            keys.replayKey(entry, 'w');
        }
        entry.newestState().text = c.olderText;
        entry.newestState().backspaces = c.olderBackspaces;
        keys.replayKey(entry, 'y');
        entry.newestState().text = c.newerText;
        entry.newestState().backspaces = c.newerBackspaces;
        keys.composeEntry(entry);
        EXPECT_EQ(entry.text(), c.composed) << behindAnEmptyState;
        EXPECT_EQ(entry.backspaces, c.composedBackspaces) << behindAnEmptyState;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ComposeEntry,
    ::testing::Values(ComposeCase{"NewerDeletesPartOfOlder", u"xy", 0, u"z", 1, u"xz", 0},
                      ComposeCase{"OlderDeletionsStand", u"xy", 2, u"z", 1, u"xz", 2},
                      ComposeCase{"NewerDeletesMoreThanOlderTyped", u"x", 0, u"yz", 3, u"yz", 2},
                      ComposeCase{"OlderTypedNothing", u"", 2, u"z", 1, u"z", 3}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(SmartBackspace, UndoesOneKeyAtATimeUntilNothingIsLeft) {
    auto engine = makeEngine(u"Hindi", Settings{.smartBackspace = true});
    Typist typist(
        [&](uint32_t c, bool ctrl, bool alt) { return engine->processKey(c, ctrl, alt); });
    typist.typeKeys("kaa");
    EXPECT_EQ(describe(typist.screen()), describe(u"\u0915\u093E"));

    struct Step {
        int16_t backspaces;
        std::u16string text;
        std::u16string screen;
    };
    for (const Step& step :
         {Step{1, u"", u"\u0915"}, Step{1, u"\u0915", u"\u0915"}, Step{1, u"", u""}}) {
        EditResult edit = typist.type(8);
        EXPECT_TRUE(edit.handled);
        EXPECT_EQ(edit.backspaces, step.backspaces);
        EXPECT_EQ(describe(edit.text), describe(step.text));
        EXPECT_EQ(describe(typist.screen()), describe(step.screen));
    }
    EXPECT_FALSE(typist.type(8).handled);
}

TEST(SmartBackspace, AfterAContextRuleRestoresTheTakenBackKey) {
    auto engine = makeEngine(u"Hindi", Settings{.smartBackspace = true});
    engine->addContextRule(u"nd", 2, 1000, 2, 2, 2, {'M', k0});  // as the Hindi nasal rules do
    Typist typist(
        [&](uint32_t c, bool ctrl, bool alt) { return engine->processKey(c, ctrl, alt); });
    typist.typeKeys("hind");
    EXPECT_EQ(describe(typist.screen()), describe(u"\u0939\u093F\u0902\u0926"));
    typist.type(8);
    EXPECT_EQ(describe(typist.screen()), describe(u"\u0939\u093F\u0928"));
    typist.typeKeys("a");  // continues from the restored n
    EXPECT_EQ(describe(typist.screen()), describe(u"\u0939\u093F\u0928"));
    typist.typeKeys("a");
    EXPECT_EQ(describe(typist.screen()), describe(u"\u0939\u093F\u0928\u093E"));
}

TEST(SmartBackspace, AfterARuleOverThreeKeysTypesBackWhatItDeleted) {
    auto engine = makeEngine(u"Hindi", Settings{.smartBackspace = true});
    Typist typist([&](uint32_t c, bool ctrl, bool alt) { return engine->processKey(c, ctrl, alt); },
                  u"USER");
    typist.typeKeys("kLI");
    EXPECT_EQ(describe(typist.screen()), describe(u"USER\u0915\u094D\u0933\u0940"));
    typist.typeKeys("-");  // LI- replaces what L and I typed
    EXPECT_EQ(describe(typist.screen()), describe(u"USER\u0915\u0963"));
    typist.type(8);
    EXPECT_EQ(describe(typist.screen()), describe(u"USER\u0915\u094D\u0933\u0940"));
}

// Typing on after an undo gives what the keys without the undone one give:
// the virama a vowel sign took away is back, and so are the keys a context
// rule took back.
class UndoThenType : public ScreenTable {};

TEST_P(UndoThenType, TypesAsIfTheUndoneKeyWasNeverTyped) {
    expectTypedThroughPlugin();
}

const Settings smartBackspace{.smartBackspace = true};
const Settings panchamakshar{.smartBackspace = true, .hindiRule = u"Panchamakshar"};

INSTANTIATE_TEST_SUITE_P(
    HalfLetters, UndoThenType,
    ::testing::Values(
        ScreenCase{"KannadaVowelSign", u"Kannada", "ka\bi", u"\u0C95\u0CBF", smartBackspace},
        ScreenCase{"KannadaInherentVowel", u"Kannada", "ka\ba", u"\u0C95", smartBackspace},
        ScreenCase{"TamilVirama", u"Tamil", "tI\b-", u"\u0B9F\u0BCD", smartBackspace},
        ScreenCase{"MalayalamVirama", u"Malayalam", "kI\b-", u"\u0D15\u0D4D", smartBackspace},
        ScreenCase{"SanskritVirama", u"Sanskrit", "kI\b-", u"\u0915\u094D", smartBackspace},
        ScreenCase{"TeluguVirama", u"Telugu", "kI\b-", u"\u0C15\u0C4D", smartBackspace}),
    screenCaseName);

INSTANTIATE_TEST_SUITE_P(ContextRules, UndoThenType,
                         ::testing::Values(
                             // "nch" took back n and c; the retyped h finds both again.
                             ScreenCase{"ThreeKeysTakenBack", u"Hindi", "kanch\bh",
                                        u"\u0915\u0902\u091A", smartBackspace},
                             ScreenCase{"TwoKeysTakenBack", u"Hindi", "hind\bd",
                                        u"\u0939\u093F\u0902\u0926", smartBackspace},
                             // With Panchamakshar "nk" takes n back, then "nk*" takes back
                             // k and n again: undoing * and k must give n back as "nk" saved it.
                             ScreenCase{"RetypedAfterTwoRulesInARow", u"Hindi", "ank*\b\bk",
                                        u"\u0905\u0919\u094D\u0915", panchamakshar}),
                         screenCaseName);

// A Backspace that would change nothing on the screen reaches the application.
INSTANTIATE_TEST_SUITE_P(
    NothingLeftToUndo, UndoThenType,
    ::testing::Values(
        // kh deleted the k that the buffer no longer remembers once the ts are undone.
        ScreenCase{"KeyThatReplacedAForgottenKey", u"Hindi", "khttttttt\b\b\b\b\b\b\b\b", u"",
                   smartBackspace},
        // c types nothing and is the first key after Escape cleared the buffer.
        ScreenCase{"SwallowedFirstKeyAfterAReset", u"Hindi",
                   "kaa\x1B"
                   "c\b",
                   u"\u0915", smartBackspace}),
    screenCaseName);

TEST(SmartBackspace, CtrlOrAltBackspacePassesAndStartsANewWord) {
    auto engine = makeEngine(u"Hindi", Settings{.smartBackspace = true});
    for (auto [ctrl, alt] : {std::pair{true, false}, std::pair{false, true}}) {
        engine->processKey('k', false, false);
        const EditResult edit = engine->processKey(8, ctrl, alt);
        EXPECT_FALSE(edit.handled);
        EXPECT_EQ(edit.backspaces, 0);
        EXPECT_EQ(describe(engine->processKey('a', false, false).text), describe(u"\u0905"));
    }
}

}  // namespace
}  // namespace talvorn::testing
