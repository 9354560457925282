#include "compiled_rules.h"

#include <algorithm>
#include <bit>

#include "key_manager.h"

namespace talvorn {

namespace {

// The context rules and replays of a language are written over those of the
// language before: filling them anew after a clear was a twentieth of the
// Punjabi switch. What lies past the records in use is never read.
template <typename Item>
void growTo(std::vector<Item>& items, size_t size) {
    if (items.size() < size) items.resize(size);
}

// Compiles context rules with their replays into the replay pool. The keys
// of one call share their rule and come together, so a rule that is the one
// before is given again, replay and all.
class ContextRuleCompiler {
  public:
    ContextRuleCompiler(std::span<const CContextRule> rules, ReplayStep* replays)
        : rules_(rules), replays_(replays) {}

    const CompiledContextRule& compiled(uint32_t ruleIndex) {
        if (ruleIndex == lastRule_) return last_;
        const CContextRule& rule = rules_[ruleIndex];
        const uint32_t stepCount = uint32_t(rule.replay.size());
        // A rollback beyond the key buffer takes back all of it.
        const int32_t rollback = std::clamp<int32_t>(rule.rollback, 0, int32_t(kRememberedKeys));
        last_ = CompiledContextRule{rule.minSyllable, rule.maxSyllable, rule.minCluster,
                                    rule.maxCluster,  rollback,         nextStep_,
                                    stepCount};
        // Copied whole, as one block.
        std::copy_n(rule.replay.begin(), ReplaySteps::kCapacity, replays_ + nextStep_);
        nextStep_ += stepCount;
        lastRule_ = ruleIndex;
        return last_;
    }

  private:
    std::span<const CContextRule> rules_;
    ReplayStep* replays_;
    uint32_t nextStep_ = 0;
    uint32_t lastRule_ = UINT32_MAX;
    CompiledContextRule last_{};
};

}  // namespace

void KeyIndex::reset(size_t keyCount) {
    for (size_t used = 0; used < usedPairCount_; ++used) pairs_[usedPairs_[used]] = 0;
    usedPairCount_ = 0;
    // The table of longer keys only grows, for a language with more keys than
    // any before; emptying the slots in use costs less than filling it anew.
    for (size_t used = 0; used < usedLongerCount_; ++used) longer_[usedLonger_[used]] = LongerKey{};
    usedLongerCount_ = 0;
    const uint32_t bits = std::max(1u, uint32_t(std::bit_width(keyCount * 2)));
    if (longer_.size() < (size_t(1) << bits)) {
        longer_.assign(size_t(1) << bits, LongerKey{});
        mask_ = uint32_t(longer_.size() - 1);
        shift_ = 32 - bits;
    }
    growTo(usedPairs_, keyCount);
    growTo(usedLonger_, keyCount);
    // A key makes at most two records, its pair's and its own; the records of
    // the language before are overwritten in place.
    growTo(records_, 1 + 2 * keyCount);
    recordsInUse_ = 1;
}

KeyRecords& KeyIndex::recordsFor(uint32_t packed) {
    // The arrays are read through locals: the stores below could alias the
    // vectors' own pointers for all the compiler knows.
    KeyRecords* const records = records_.data();
    const uint32_t pairAt = pairSlot(packed);
    uint16_t& pair = pairs_[pairAt];
    if (pair == 0) {
        pair = uint16_t(newRecords());
        usedPairs_[usedPairCount_++] = uint16_t(pairAt);
    }
    if (packed <= 0xFFFF) return records[pair];
    records[pair].longerKeysEndHere |= uint8_t(packed > 0xFFFFFF ? 1u << 4 : 1u << 3);
    LongerKey* const longer = longer_.data();
    for (uint32_t slot = longerSlot(packed);; slot = (slot + 1) & mask_) {
        if (longer[slot].packed == packed) return records[longer[slot].records];
        if (longer[slot].packed == 0) {
            longer[slot] = LongerKey{packed, newRecords()};
            usedLonger_[usedLongerCount_++] = slot;
            return records[longer[slot].records];
        }
    }
}

const KeyRecords& KeyIndex::findLonger(uint32_t packed) const {
    for (uint32_t slot = longerSlot(packed);; slot = (slot + 1) & mask_) {
        const LongerKey& key = longer_[slot];
        if (key.packed == packed) return records_[key.records];
        if (key.packed == 0) return records_[0];
    }
}

void CompiledRules::compile(const RuleStore& store) {
    rules_.clear();
    texts_.clear();
    index_.reset(store.rules().keyCount() + store.contextRuleKeys().size());
    // Keys that cannot be packed are left out: no typing can match them.
    store.rules().forEachPacked([&](uint32_t packed, const std::vector<CRule>& list) {
        if (list.empty()) return;
        KeyRecords& records = index_.recordsFor(packed);
        records.rulesStart = uint32_t(rules_.size());
        records.rulesCount = uint16_t(list.size());
        records.present |= KeyRecords::kHasRules;
        for (const CRule& rule : list) {
            rules_.push_back(CompiledRule{rule.kind, rule.category, uint32_t(texts_.size()),
                                          uint32_t(rule.output.size())});
            // Unit by unit: a range insert, a call for each rule, was a twentieth of the switch.
            for (char16_t unit : rule.output) texts_.push_back(unit);
        }
    });
    compileContextRules(store.contextRuleKeys(), store.contextRuleRecords());
    viramaStart_ = uint32_t(texts_.size());
    viramaLength_ = uint32_t(store.virama().size());
    texts_.insert(texts_.end(), store.virama().begin(), store.virama().end());
    texts_.insert(texts_.end(), KeyText::kBlockUnits, u'\0');  // what appendPadded may read
}

// Each key's rules become one run, in the order given, and the runs follow
// the order in which their keys were first given. While no key has come
// twice, as in most languages, that is the order given, placed as read.
void CompiledRules::compileContextRules(std::span<const ContextRuleKey> keys,
                                        std::span<const CContextRule> rules) {
    // At most one rule a key, each replay copied whole as one block: room
    // for a whole one past the last.
    growTo(contextRules_, keys.size());
    growTo(replays_, (keys.size() + 1) * ReplaySteps::kCapacity);
    growTo(recordsOfKey_, keys.size());
    ContextRuleCompiler compiler(rules, replays_.data());
    markContextKeyEndings(keys);
    uint32_t placed = 0;
    for (size_t index = 0; index < keys.size(); ++index) {
        const uint32_t packed = keys[index].packed;
        KeyRecords* records = packed ? &index_.recordsFor(packed) : nullptr;
        recordsOfKey_[index] = records;
        if (!records) continue;
        if (records->present & KeyRecords::kHasContextRules) {
            placeContextRulesByKey(keys, rules, index);
            return;
        }
        records->present |= KeyRecords::kHasContextRules;
        records->contextRulesStart = placed;
        records->contextRulesCount = 1;
        contextRules_[placed++] = compiler.compiled(keys[index].rule);
    }
}

void CompiledRules::markContextKeyEndings(std::span<const ContextRuleKey> keys) {
    contextKeysOfOne_.fill(0);
    for (uint16_t slot : usedContextKeyEndings_) contextKeyEndings_[slot] = 0;
    usedContextKeyEndings_.clear();
    for (const ContextRuleKey& key : keys) {
        if (key.packed <= 0xFF) {
            if (key.packed) contextKeysOfOne_[key.packed] = 1;
            continue;
        }
        const uint32_t slot = KeyIndex::pairSlot(key.packed);
        if (contextKeyEndings_[slot]) continue;
        contextKeyEndings_[slot] = 1;
        usedContextKeyEndings_.push_back(uint16_t(slot));
    }
}

// Places every rule again, once the key at repeated has come before: each
// key's rules are counted first. The keys before it came once each. Rules
// beyond the 65,535 a run can count are left out.
void CompiledRules::placeContextRulesByKey(std::span<const ContextRuleKey> keys,
                                           std::span<const CContextRule> rules, size_t repeated) {
    constexpr uint32_t kNotPlaced = UINT32_MAX;
    for (size_t index = 0; index < repeated; ++index)
        if (KeyRecords* records = recordsOfKey_[index]) records->contextRulesStart = kNotPlaced;
    for (size_t index = repeated; index < keys.size(); ++index) {
        const uint32_t packed = keys[index].packed;
        KeyRecords* records = packed ? &index_.recordsFor(packed) : nullptr;
        if (records && !(records->present & KeyRecords::kHasContextRules)) {
            records->present |= KeyRecords::kHasContextRules;
            records->contextRulesStart = kNotPlaced;
        }
        if (records && records->contextRulesCount == UINT16_MAX) records = nullptr;
        if (records) ++records->contextRulesCount;
        recordsOfKey_[index] = records;
    }
    ContextRuleCompiler compiler(rules, replays_.data());
    uint32_t nextRun = 0;
    for (size_t index = 0; index < keys.size(); ++index) {
        KeyRecords* records = recordsOfKey_[index];
        if (!records) continue;
        if (records->contextRulesStart == kNotPlaced) {
            records->contextRulesStart = nextRun;
            nextRun += records->contextRulesCount;
            records->contextRulesCount = 0;  // counts the rules placed from here
        }
        const uint32_t at = records->contextRulesStart + records->contextRulesCount++;
        contextRules_[at] = compiler.compiled(keys[index].rule);
    }
}

}  // namespace talvorn
