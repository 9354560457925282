#include "compiled_rules.h"

#include <bit>

namespace talvorn {

void KeyIndex::reset(size_t keyCount) {
    for (uint16_t slot : usedPairs_) pairs_[slot] = 0;
    usedPairs_.clear();
    usedPairs_.reserve(keyCount);
    const uint32_t bits = std::max(1u, uint32_t(std::bit_width(keyCount * 2)));
    longer_.assign(size_t(1) << bits, LongerKey{});
    mask_ = uint32_t(longer_.size() - 1);
    shift_ = 32 - bits;
    // A key makes at most two records, its pair's and its own; the records of
    // the language before are overwritten in place.
    if (records_.size() < 1 + 2 * keyCount) records_.resize(1 + 2 * keyCount);
    recordsInUse_ = 1;
}

KeyRecords& KeyIndex::recordsFor(uint32_t packed) {
    const uint32_t pairAt = pairSlot(packed);
    if (pairs_[pairAt] == 0) {
        pairs_[pairAt] = uint16_t(newRecords());
        usedPairs_.push_back(uint16_t(pairAt));
    }
    KeyRecords& pair = records_[pairs_[pairAt]];
    if (packed <= 0xFFFF) return pair;
    pair.longerKeysEndHere |= uint8_t(packed > 0xFFFFFF ? 1u << 4 : 1u << 3);
    for (uint32_t slot = longerSlot(packed);; slot = (slot + 1) & mask_) {
        LongerKey& key = longer_[slot];
        if (key.packed == packed) return records_[key.records];
        if (key.packed == 0) {
            key = LongerKey{packed, newRecords()};
            return records_[key.records];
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
    contextRules_.clear();
    texts_.clear();
    replays_.clear();
    index_.reset(store.rules().keyCount() + store.contextRules().keyCount());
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
    store.contextRules().forEachPacked([&](uint32_t packed, const std::vector<CContextRule>& list) {
        if (list.empty()) return;
        KeyRecords& records = index_.recordsFor(packed);
        records.contextRulesStart = uint32_t(contextRules_.size());
        records.contextRulesCount = uint16_t(list.size());
        records.present |= KeyRecords::kHasContextRules;
        for (const CContextRule& rule : list) {
            contextRules_.push_back(CompiledContextRule{
                rule.minSyllable, rule.maxSyllable, rule.minCluster, rule.maxCluster, rule.rollback,
                uint32_t(replays_.size()), uint32_t(rule.replay.size())});
            replays_.insert(replays_.end(), rule.replay.begin(), rule.replay.end());
        }
    });
    viramaStart_ = uint32_t(texts_.size());
    viramaLength_ = uint32_t(store.virama().size());
    texts_.insert(texts_.end(), store.virama().begin(), store.virama().end());
    texts_.insert(texts_.end(), KeyText::kBlockUnits, u'\0');  // what appendPadded may read
}

}  // namespace talvorn
