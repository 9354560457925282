// Recorded rules: a store given them ends as a store given the same
// operations directly, on top of what it held.
#include "recorded_rules.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <tuple>

#include "typing.h"

namespace talvorn::testing {
namespace {

// Every rule and context rule by key, in the order under each key.
using RuleRow = std::tuple<Text, int16_t, int16_t, bool>;
using ContextRow = std::tuple<int32_t, int32_t, int32_t, int32_t, int32_t, Replay>;
// Both maps are ordered by key, so two stores compare equal whatever order their tables visit keys
// in. The vectors keep the order of the rules under one key, which is part of what must match.
struct Contents {
    std::map<Text, std::vector<RuleRow>> rules;
    std::map<Text, std::vector<ContextRow>> contextRules;
    friend bool operator==(const Contents&, const Contents&) = default;
};

// Copies keys, outputs and replays out of the store, so later edits to the store don't change the
// result. A map entry is created only when a rule is appended, so a key whose list is empty would
// not show up here.
Contents contentsOf(const RuleStore& store) {
    Contents contents;
    store.rules().forEach([&](TextView key, const RuleTable::List& list) {
        for (const CRule& rule : list)
            contents.rules[Text(key)].emplace_back(rule.output, rule.kind, rule.category,
                                                   rule.shiftToScript);
    });
    store.contextRules().forEach([&](TextView key, const ContextRuleTable::List& list) {
        for (const CContextRule& rule : list)
            contents.contextRules[Text(key)].emplace_back(
                rule.minSyllable, rule.maxSyllable, rule.minCluster, rule.maxCluster, rule.rollback,
                Replay(rule.replay.begin(), rule.replay.end()));
    });
    return contents;
}

// Works through the RuleSink interface, so the same calls can be recorded or applied at once.
// Their order matters: the removal and the replacement act on rules added above them, and the last
// addRule puts a second kind of rule under "k".
void giveOperations(RuleSink& sink) {
    constexpr KeyEndings endings{std::to_array<TextView>({u"nk", u"\u0915", u""})};
    sink.addRule(Consonant, Consonant, u"k#long key#kh##", u"\u0915", true);
    sink.addRuleList(Vowel, Vowel, u"a,,i#I,\u0905", u"\U00011600", false);
    sink.addContextRule(u"ka,,long key", 2, 1000, 2, 2, 2, {'M', k0});
    sink.addContextRuleWithEndings(u"a", endings, 1, 1000, 1, 1000, 3, {k1});
    sink.removeRule(Consonant, u"kh,a,missing");
    sink.replaceRuleOutput(Vowel, u"i", u"\u0907");
    sink.addRule(Symbol, Symbol, u"k", u"\u0964", false);
}

TEST(RecordedRules, AStoreGivenThemEndsAsAStoreGivenTheOperations) {
    RecordedRules recorded;
    giveOperations(recorded);
    RuleStore direct;
    RuleStore replayed;
    for (RuleStore* store : {&direct, &replayed}) {
        store->addRule(Sign, Sign, u"kh#a", u"\u0902", true);  // held before: the removal takes it
        store->addContextRule(u"ka", 0, 1000, 0, 1000, 1, {'x'});
    }
    // Two rounds each: the second runs on a store that already holds the results of the first, and
    // also shows that addTo leaves the recording usable again.
    giveOperations(direct);
    recorded.addTo(replayed);
    recorded.addTo(replayed);
    giveOperations(direct);
    EXPECT_EQ(contentsOf(replayed), contentsOf(direct));
    // Catches a key left with an empty list, which the comparison of contents cannot see.
    EXPECT_EQ(replayed.rules().keyCount(), direct.rules().keyCount());
    ASSERT_NE(replayed.rules().find(u"i"), nullptr);
    // A fixed expected value, since the comparison alone would also pass if both stores were wrong
    // in the same way.
    EXPECT_EQ(replayed.rules().find(u"i")->front().output, u"\u0907");
}

}  // namespace
}  // namespace talvorn::testing
