// The rule store: list syntax, order of rules under a key, edits and the shift.
#include <gtest/gtest.h>

#include <set>

#include "typing.h"

namespace talvorn::testing {
namespace {

// Inside this namespace the name RuleStore means this fixture. Each test gets its own engine.
class RuleStore : public ::testing::Test {
  protected:
    // Drops the rules the Hindi engine starts with, so key counts and outputs in a test come from
    // its own calls alone.
    void SetUp() override { engine->clearRules(); }

    // Outputs in list order. A missing key gives an empty vector, the same as an empty list would,
    // so tests that care about the difference call find() themselves.
    std::vector<std::u16string> outputsOf(std::u16string_view key) const {
        std::vector<std::u16string> outputs;
        if (const auto* list = engine->rules().find(key))
            for (const CRule& rule : *list) outputs.push_back(rule.output);
        return outputs;
    }
    using Outputs = std::vector<std::u16string>;

    std::unique_ptr<CIndicEngine> engine = makeEngine(u"Hindi");
};

TEST_F(RuleStore, ListItemsTakeConsecutiveCodePointsAndEmptyItemsSkipOne) {
    // Traced from U+0915: "k" takes 0915, "kh" 0916, the empty item uses up 0917, and "g" and "G"
    // share 0918 because # joins keys within one item. That makes four keys from four items.
    engine->addRuleList(Consonant, Consonant, u"k,kh,,g#G", u"\u0915", true);
    EXPECT_EQ(outputsOf(u"k"), Outputs{u"\u0915"});
    EXPECT_EQ(outputsOf(u"kh"), Outputs{u"\u0916"});
    EXPECT_EQ(outputsOf(u"g"), Outputs{u"\u0918"});
    EXPECT_EQ(outputsOf(u"G"), Outputs{u"\u0918"});
    EXPECT_EQ(engine->rules().keyCount(), 4u);
}

TEST_F(RuleStore, TrailingCommaAddsNothingAndLeadingCommaSkipsTheBase) {
    engine->addRuleList(Consonant, Consonant, u"k,kh,", u"\u0915", true);
    EXPECT_EQ(engine->rules().keyCount(), 2u);
    engine->clearRules();
    // The empty first item uses up U+0915, so "k" gets U+0916.
    engine->addRuleList(Consonant, Consonant, u",k", u"\u0915", true);
    EXPECT_EQ(outputsOf(u"k"), Outputs{u"\u0916"});
}

TEST_F(RuleStore, SurrogatePairBaseGivesSurrogatePairOutputs) {
    // The step is one code point, not one UTF-16 unit of the base: U+11600 is D805 DE00, and the
    // item after it gets D805 DE01. The empty item skips U+11602.
    engine->addRuleList(Vowel, Vowel, u"a,aa,,i", u"\U00011600", false);
    EXPECT_EQ(outputsOf(u"a"), Outputs{u"\U00011600"});
    EXPECT_EQ(outputsOf(u"aa"), Outputs{u"\U00011601"});
    EXPECT_EQ(outputsOf(u"i"), Outputs{u"\U00011603"});
}

TEST_F(RuleStore, LaterRulesUnderAKeyGoBehindEarlierOnes) {
    // A rule with empty output is still a rule: it is kept and holds the first place under "a".
    engine->addRule(VowelSign, VowelSign, u"a", u"", false);
    engine->addRule(Vowel, Vowel, u"a#A", u"\u0905", true);
    EXPECT_EQ(outputsOf(u"a"), (Outputs{u"", u"\u0905"}));
    EXPECT_EQ(outputsOf(u"A"), Outputs{u"\u0905"});
}

TEST_F(RuleStore, ContextRuleKeysSplitOnCommaWithSeparateReplayCopies) {
    // Only the comma separates keys here. Unlike in addRule, # is an ordinary character, so "n#g"
    // is one key.
    engine->addContextRule(u"nk,n#g,nt", 2, 1000, 2, 2, 2, {'M', k0});
    for (const char16_t* key : {u"nk", u"n#g", u"nt"}) {
        const auto* list = engine->contextRules().find(key);
        ASSERT_NE(list, nullptr) << utf8(key);
        ASSERT_EQ(list->size(), 1u);
        EXPECT_EQ(list->front().replay, (Replay{'M', k0})) << utf8(key);
        EXPECT_EQ(list->front().maxSyllable, 1000);
    }
}

TEST_F(RuleStore, RemoveRuleTakesTheFirstOfItsKindAndDropsAnEmptyKey) {
    engine->addRule(Standalone, Standalone, u".a", u"\u093D", true);
    engine->removeRule(Standalone, u".a");
    // Removing the last rule must make find() return null, not an empty list.
    EXPECT_EQ(engine->rules().find(u".a"), nullptr);

    engine->addRule(Standalone, Standalone, u".a", u"first", false);
    engine->addRule(Standalone, Standalone, u".a", u"second", false);
    // One call takes one rule, the one added first, and leaves its equal behind.
    engine->removeRule(Standalone, u".a");
    EXPECT_EQ(outputsOf(u".a"), Outputs{u"second"});
}

TEST_F(RuleStore, RemovingAndReaddingKeysKeepsEveryOtherKeyFindable) {
    // The 58 characters from A to z include some punctuation but neither # nor the comma, so each
    // one is a whole key.
    for (char16_t c = u'A'; c <= u'z'; ++c)
        engine->addRule(Consonant, Consonant, std::u16string(1, c), std::u16string(1, c), false);
    for (char16_t c = u'A'; c <= u'z'; c = char16_t(c + 2))
        engine->removeRule(Consonant, std::u16string(1, c));
    // Characters at even distances from A were removed: A (0) is gone, B (1) must still be found.
    for (char16_t c = u'A'; c <= u'z'; ++c)
        EXPECT_EQ(engine->rules().find(std::u16string(1, c)) != nullptr, (c - u'A') % 2 == 1)
            << char(c);
    engine->removeRule(Consonant, u"absent");  // ignored
}

// Enough keys that the open hash has runs of neighbouring slots: erasing a
// key inside a run must leave every key after it in the run findable.
TEST(RuleTableErase, EveryOtherKeyStaysFindableWithItsOwnList) {
    // 1023 keys fill the table of 2048 slots as far as it fills before it
    // grows; keys of scattered characters (a fixed pseudo-random sequence)
    // land in runs as real keys do, where an orderly set spreads evenly.
    std::vector<std::u16string> keys;
    // Filters out repeats. A repeated key would put two rules in one list and break the size check
    // below.
    std::set<std::u16string> seen;
    for (uint32_t state = 12345; keys.size() < 1023;) {
        std::u16string key;
        for (int i = 0; i < 3; ++i) {
            state = state * 1103515245u + 12345u;
            // Takes the upper bits of the state, as the low bits of such a generator repeat after
            // short cycles. The result lies between ! and ~, 94 characters.
            key.push_back(char16_t(u'!' + (state >> 16) % 94));
        }
        if (seen.insert(key).second) keys.push_back(key);
    }
    RuleTable table;
    // Writes to the table directly, so # and commas in the random keys are not read as list
    // syntax. Each rule's output is its own key, which reveals a list that ended up under the
    // wrong key.
    for (const std::u16string& key : keys)
        table.listFor(key).emplace_back(key, Consonant, Consonant, false);
    // After erasing keys up to `erased`: those are gone, every later key is there with its list.
    auto expectAfterErasing = [&](size_t erased) {
        for (size_t i = 0; i < keys.size(); ++i) {
            const RuleTable::List* list = table.find(keys[i]);
            if (i <= erased) {
                EXPECT_EQ(list, nullptr) << utf8(keys[i]) << " is still there";
                continue;
            }
            // A failed ASSERT returns from this lambda only, not from the test, so the erasing
            // loop has to check for failures itself.
            ASSERT_NE(list, nullptr)
                << utf8(keys[i]) << " is lost after erasing " << utf8(keys[erased]);
            ASSERT_EQ(list->size(), 1u) << utf8(keys[i]);
            EXPECT_EQ(list->front().output, keys[i]);
        }
    };
    // Checks all keys after every single erase, so a failure names the erase that lost the key.
    // Stopping at the first failure keeps one lost key from being reported again on each later
    // round.
    for (size_t i = 0; i < keys.size() && !::testing::Test::HasFailure(); ++i) {
        table.erase(keys[i]);
        expectAfterErasing(i);
    }
    EXPECT_EQ(table.keyCount(), 0u);
    // A table emptied key by key must still accept new keys.
    table.listFor(u"zz").emplace_back(u"again", Vowel, Vowel, false);
    ASSERT_NE(table.find(u"zz"), nullptr);
    EXPECT_EQ(table.find(u"zz")->front().output, u"again");
}

TEST_F(RuleStore, ClearingTablesThatGrewLeavesNoKeyBehind) {
    std::vector<std::u16string> keys;  // enough that both tables grow several times
    // 26 times 26 gives 676 two-letter keys.
    for (char16_t first = u'a'; first <= u'z'; ++first)
        for (char16_t second = u'a'; second <= u'z'; ++second) keys.push_back({first, second});
    for (const std::u16string& key : keys) {
        engine->addRule(Consonant, Consonant, key, u"x", false);
        engine->addContextRule(key, 2, 1000, 2, 2, 2, {'M', k0});
    }
    engine->clearRules();
    EXPECT_EQ(engine->rules().keyCount(), 0u);
    EXPECT_EQ(engine->contextRules().keyCount(), 0u);
    for (const std::u16string& key : keys) {
        EXPECT_EQ(engine->rules().find(key), nullptr) << utf8(key);
        EXPECT_EQ(engine->contextRules().find(key), nullptr) << utf8(key);
    }
    // The old rule for "zz" had output "x"; seeing only "y" shows that its list did not come back
    // with the key.
    engine->addRule(Vowel, Vowel, u"zz", u"y", false);
    EXPECT_EQ(outputsOf(u"zz"), Outputs{u"y"});
}

TEST_F(RuleStore, ReplaceRuleOutputChangesOnlyItsCategoryAndTakesTheKeyWhole) {
    engine->addRule(VowelSign, VowelSign, u"E", u"sign", true);
    engine->addRule(Vowel, Vowel, u"E", u"vowel", true);
    // Adds "vowel2" under both "E" and "x", so "E" now holds two Vowel rules and both are replaced
    // below.
    engine->addRule(Vowel, Vowel, u"E#x", u"vowel2", true);
    engine->replaceRuleOutput(Vowel, u"E", u"new");
    EXPECT_EQ(outputsOf(u"E"), (Outputs{u"sign", u"new", u"new"}));
    // "E#x" is looked up as one key of three characters, which no rule has, so "vowel2" under "x"
    // stays.
    engine->replaceRuleOutput(Vowel, u"E#x", u"whole");
    EXPECT_EQ(outputsOf(u"x"), Outputs{u"vowel2"});
}

TEST(RuleStoreShift, MovesFlaggedDevanagariUnitsByTheBlockOffset) {
    auto bengali = makeEngine(u"Bengali");
    bengali->clearRules();
    bengali->setVirama(u"\u094D");
    // Bengali lies 0x80 above Devanagari, so 094D becomes 09CD. The 200C beside it is outside the
    // Devanagari block and stays, although the rule is flagged.
    bengali->addRule(VowelSign, VowelSign, u"---", u"\u094D\u200C", true);
    // U+0964 is inside the Devanagari block, but the rule is not flagged, so it must not move.
    bengali->addRule(Symbol, Symbol, u"|", u"\u0964", false);
    bengali->shiftRulesToScript();
    EXPECT_EQ(bengali->rules().find(u"---")->front().output, u"\u09CD\u200C");
    EXPECT_EQ(bengali->rules().find(u"|")->front().output, u"\u0964");
    // The virama is held apart from the rules and has to move with them.
    EXPECT_EQ(bengali->virama(), u"\u09CD");

    auto hindi = makeEngine(u"Hindi");
    hindi->shiftRulesToScript();  // offset 0: nothing moves
    EXPECT_EQ(hindi->rules().find(u"k")->front().output, u"\u0915");
}

TEST(ListSplitting, ReadsFieldsLikeAStream) {
    using Items = std::vector<std::u16string_view>;
    // Only the empty field after the last separator is dropped, as std::getline does: "a," gives
    // one item, while "a,," still gives an empty second one. This is why a trailing comma in a
    // rule list adds no key.
    EXPECT_EQ(splitList(u"", u','), Items{});
    EXPECT_EQ(splitList(u"a,", u','), Items{u"a"});
    EXPECT_EQ(splitList(u",a", u','), (Items{u"", u"a"}));
    EXPECT_EQ(splitList(u"a,,b", u','), (Items{u"a", u"", u"b"}));
    EXPECT_EQ(splitList(u"a,,", u','), (Items{u"a", u""}));
}

}  // namespace
}  // namespace talvorn::testing
