/*
 * Records rule changes as a list of entries and later plays them into a RuleStore in the order
 * they were made, so removals and replacements fall at the same point among the additions. Lists
 * of keys are split while recording, which leaves addTo only whole keys to pass on. The characters
 * are copied into one shared buffer and entries refer to them by offset and length, so the
 * caller's views need not outlive the call. Replaying changes nothing here, so one recording can
 * fill several stores.
 */
#include "recorded_rules.h"

#include <array>

namespace talvorn {

void RecordedRules::addRule(RuleKind kind, RuleKind category, TextView keys, TextView output,
                            bool shiftToScript) {
    // Recorded once, ahead of the loop, so all keys split at # share a single copy of the output.
    // The packed form of each key is kept too, and replay does not have to work it out again.
    const Piece recordedOutput = record(output);
    forEachPackedItem(keys, u'#', [&](TextView key, uint32_t packed) {
        entries_.push_back(Entry{Operation::Rule, shiftToScript, kind, category, packed,
                                 record(key), recordedOutput, CContextRule{}});
    });
}

void RecordedRules::addRuleList(RuleKind kind, RuleKind category, TextView list, TextView base,
                                bool shiftToScript) {
    // Each pair taken from the list goes through addRule, so its keys part may itself hold several
    // keys separated by #.
    forEachListItem(list, base, [&](TextView keys, TextView output) {
        addRule(kind, category, keys, output, shiftToScript);
    });
}

void RecordedRules::addContextRule(TextView keys, int16_t minSyllable, int16_t maxSyllable,
                                   int16_t minCluster, int16_t maxCluster, int16_t rollback,
                                   ReplaySteps replay) {
    const CContextRule rule{minSyllable, maxSyllable, minCluster, maxCluster, rollback, replay};
    // Context keys are separated by commas, not by # as in addRule. Every key gets its own entry
    // with the same limits and replay steps.
    forEachItem(keys, u',', [&](TextView key) {
        entries_.push_back(Entry{Operation::ContextRule, false, RuleKind{}, RuleKind{}, 0,
                                 record(key), Piece{}, rule});
    });
}

void RecordedRules::addContextRuleWithEndings(TextView start, KeyEndingList endings,
                                              int16_t minSyllable, int16_t maxSyllable,
                                              int16_t minCluster, int16_t maxCluster,
                                              int16_t rollback, ReplaySteps replay) {
    const CContextRule rule{minSyllable, maxSyllable, minCluster, maxCluster, rollback, replay};
    for (TextView ending : endings.keys) {
        // Start and ending are joined into one full key per entry: "k" with the endings "a" and
        // "i" records "ka" and "ki". The joined text is a temporary, which is fine because record
        // copies it.
        const Text key = Text(start) + Text(ending);
        entries_.push_back(Entry{Operation::ContextRule, false, RuleKind{}, RuleKind{}, 0,
                                 record(key), Piece{}, rule});
    }
}

void RecordedRules::removeRule(RuleKind kind, TextView keys) {
    // The keys are stored unsplit, exactly as given, and reach the store's removeRule in that
    // form.
    entries_.push_back(Entry{Operation::RemoveRule, false, kind, RuleKind{}, 0, record(keys),
                             Piece{}, CContextRule{}});
}

void RecordedRules::replaceRuleOutput(RuleKind category, TextView key, TextView output) {
    // The category travels in the entry's kind field, and its category field stays at the default.
    // addTo reads it back from kind, so the two places must change together.
    entries_.push_back(Entry{Operation::ReplaceRuleOutput, false, category, RuleKind{}, 0,
                             record(key), record(output), CContextRule{}});
}

void RecordedRules::addTo(RuleStore& store) const {
    // A context rule's key is given as a start with one empty ending, so that
    // it is taken whole, as recorded.
    static constexpr KeyEndings<1> wholeKey{std::array<TextView, 1>{}};
    for (const Entry& entry : entries_) {
        const CContextRule& rule = entry.contextRule;
        switch (entry.operation) {
            case Operation::Rule:
                // The key was already split and packed by addRule, so it goes in through the call
                // that takes both forms.
                store.addRuleUnderKey(textOf(entry.key), entry.packed, entry.kind, entry.category,
                                      textOf(entry.output), entry.shiftToScript);
                break;
            case Operation::ContextRule:
                store.addContextRuleWithEndings(
                    textOf(entry.key), wholeKey, int16_t(rule.minSyllable),
                    int16_t(rule.maxSyllable), int16_t(rule.minCluster), int16_t(rule.maxCluster),
                    int16_t(rule.rollback), rule.replay);
                break;
            case Operation::RemoveRule:
                store.removeRule(entry.kind, textOf(entry.key));
                break;
            case Operation::ReplaceRuleOutput:
                store.replaceRuleOutput(entry.kind, textOf(entry.key), textOf(entry.output));
                break;
        }
    }
}

RecordedRules::Piece RecordedRules::record(TextView text) {
    // The offset must be taken before the insert, while the size still marks where the new text
    // begins: with 5 units stored, a text of 3 becomes {5, 3}. Offsets stay valid when the buffer
    // grows and moves, which pointers would not.
    const Piece piece{uint32_t(texts_.size()), uint32_t(text.size())};
    texts_.insert(texts_.end(), text.begin(), text.end());
    return piece;
}

}  // namespace talvorn
