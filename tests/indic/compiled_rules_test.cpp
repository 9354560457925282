// Compiling the rule store: the records the key path finds for a typed history,
// and the store's context rules by key, which are made from its list.
#include "compiled_rules.h"

#include <gtest/gtest.h>

#include <array>

#include "typing.h"

namespace talvorn::testing {
namespace {

std::vector<ReplayStep> stepsOf(const CompiledRules& compiled, const CompiledContextRule& rule) {
    std::span<const ReplayStep> steps = compiled.replay(rule);
    return {steps.begin(), steps.end()};
}

// A key given in two calls, with other keys between, keeps both context rules
// as one run in the order given; each candidate of a history finds its own.
TEST(CompiledRules, ContextRulesOfAKeyGivenTwiceFormOneRunInTheOrderGiven) {
    RuleStore store;
    store.addContextRule(u"aank", 2, 1000, 2, 2, 2, {'.', 'n', k0});
    store.addContextRule(u"nk,ank", 1, 1000, 1, 1000, 3, {'M'});
    store.addContextRule(u"aank", 3, 1000, 1, 1, 4, {k2, k1});
    store.addRule(Consonant, Consonant, u"k", u"\u0915", false);
    CompiledRules compiled;
    compiled.compile(store);

    const CandidateRecords found = compiled.findCandidates(RuleTable::packKey(u"aank"));
    EXPECT_EQ(found.withRules(), 0x01u);         // "k" alone
    EXPECT_EQ(found.withContextRules(), 0x54u);  // "nk", "ank" and "aank"
    const auto longest = compiled.contextRules(*found.byOlderKeys[3]);
    ASSERT_EQ(longest.size(), 2u);
    EXPECT_EQ(longest[0].minSyllable, 2);
    EXPECT_EQ(stepsOf(compiled, longest[0]), (Replay{'.', 'n', k0}));
    EXPECT_EQ(longest[1].rollback, 4);
    EXPECT_EQ(stepsOf(compiled, longest[1]), (Replay{k2, k1}));
    for (size_t olderKeys : {1, 2}) {
        const auto shorter = compiled.contextRules(*found.byOlderKeys[olderKeys]);
        ASSERT_EQ(shorter.size(), 1u) << olderKeys;
        EXPECT_EQ(stepsOf(compiled, shorter[0]), Replay{'M'}) << olderKeys;
    }
    EXPECT_EQ(compiled.output(compiled.rules(*found.byOlderKeys[0])[0]), u"\u0915");
}

// A start with each ending gives the keys of the same list given whole: packed
// where they fit in four ASCII units, kept as texts where they do not.
TEST(CompiledRules, KeysOfAStartAndEndingsAreThoseOfTheListGivenWhole) {
    constexpr KeyEndings endings{std::to_array<TextView>({u"nk", u"", u"nkk", u"\u0915", u"m"})};
    constexpr KeyEndings alone{std::to_array<TextView>({u"x"})};
    RuleStore byEndings;
    byEndings.addContextRuleWithEndings(u"aa", endings, 2, 1000, 2, 2, 2, {'M', k0});
    byEndings.addContextRuleWithEndings(u"", alone, 1, 1000, 1, 1000, 1, {'y'});
    RuleStore byList;
    byList.addContextRule(u"aank,aa,aankk,aa\u0915,aam", 2, 1000, 2, 2, 2, {'M', k0});
    byList.addContextRule(u"x", 1, 1000, 1, 1000, 1, {'y'});

    auto fieldsOf = [](const RuleStore& store) {
        std::vector<std::array<uint32_t, 3>> fields;
        for (const ContextRuleKey& key : store.contextRuleKeys())
            fields.push_back({key.packed, key.otherKey, key.rule});
        return fields;
    };
    EXPECT_EQ(fieldsOf(byEndings), fieldsOf(byList));
    ASSERT_EQ(byEndings.contextRules().keyCount(), 6u);
    for (TextView key : {u"aank", u"aa", u"aankk", u"aa\u0915", u"aam", u"x"}) {
        const ContextRuleTable::List* list = byEndings.contextRules().find(key);
        ASSERT_NE(list, nullptr) << utf8(key);
        EXPECT_EQ(list->front().rollback, key == u"x" ? 1 : 2);
    }
}

TEST(CompiledRules, TheTableByKeyFollowsRulesAddedAfterItWasRead) {
    RuleStore store;
    store.addContextRule(u"ab,long key", 1, 1000, 1, 1000, 2, {'x'});
    ASSERT_NE(store.contextRules().find(u"ab"), nullptr);
    store.addContextRule(u"long key", 2, 1000, 1, 1000, 3, {'y'});
    const ContextRuleTable::List* list = store.contextRules().find(u"long key");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ(list->back().replay, Replay{'y'});
    EXPECT_EQ(store.contextRules().keyCount(), 2u);
    store.clear();
    EXPECT_EQ(store.contextRules().find(u"ab"), nullptr);
}

}  // namespace
}  // namespace talvorn::testing
