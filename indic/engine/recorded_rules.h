// Rules written once through the rule sink and added to rule stores many
// times: each key is split and packed and each output written when it is
// recorded, so that adding them to a store costs a table insert a key.
#pragma once

#include <cstdint>
#include <vector>

#include "rule_store.h"

namespace talvorn {

class RecordedRules : public RuleSink {
  public:
    void addRule(RuleKind kind, RuleKind category, TextView keys, TextView output,
                 bool shiftToScript) override;
    void addRuleList(RuleKind kind, RuleKind category, TextView list, TextView base,
                     bool shiftToScript) override;
    void addContextRule(TextView keys, int16_t minSyllable, int16_t maxSyllable, int16_t minCluster,
                        int16_t maxCluster, int16_t rollback, ReplaySteps replay) override;
    void addContextRuleWithEndings(TextView start, KeyEndingList endings, int16_t minSyllable,
                                   int16_t maxSyllable, int16_t minCluster, int16_t maxCluster,
                                   int16_t rollback, ReplaySteps replay) override;
    void removeRule(RuleKind kind, TextView keys) override;
    void replaceRuleOutput(RuleKind category, TextView key, TextView output) override;

    // Gives the store every operation recorded, in the order recorded: the
    // store ends as if it had been given them itself.
    void addTo(RuleStore& store) const;

  private:
    enum class Operation : uint8_t { Rule, ContextRule, RemoveRule, ReplaceRuleOutput };
    struct Piece {  // a text in texts_
        uint32_t start;
        uint32_t length;
    };
    // One rule under one key, a context rule under one key (the record of
    // each is its own: the compile copies it to every key anyway), or a
    // removal or replacement as given.
    struct Entry {
        Operation operation;
        bool shiftToScript;
        RuleKind kind;  // the category for a replacement
        RuleKind category;
        uint32_t packed;  // of a rule's key, by RuleTable::packKey
        Piece key;        // the keys as given for a removal
        Piece output;
        CContextRule contextRule;
    };

    Piece record(TextView text);
    TextView textOf(Piece piece) const {
        return TextView(texts_.data() + piece.start, piece.length);
    }

    std::vector<Entry> entries_;
    std::vector<char16_t> texts_;
};

}  // namespace talvorn
