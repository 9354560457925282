#include "compiled_rules.h"

#include <bit>

namespace talvorn {

template <typename Record>
void PackedKeyTable<Record>::reset(size_t keyCount) {
    const uint32_t bits = std::max(1u, uint32_t(std::bit_width(keyCount * 4)));
    slots_.assign(size_t(1) << bits, Slot{});
    mask_ = uint32_t(slots_.size() - 1);
    shift_ = 32 - bits;
    records_.clear();
    lengthsEndingWith_.fill(0);
}

template <typename Record>
void PackedKeyTable<Record>::add(uint32_t packed, std::span<const Record> records) {
    uint32_t index = slotOf(packed);
    while (slots_[index].packed != 0) index = (index + 1) & mask_;
    slots_[index] = Slot{packed, uint32_t(records_.size()), uint32_t(records.size())};
    for (const Record& record : records) records_.push_back(record);
    const uint32_t length = packed > 0xFFFFFF ? 4 : packed > 0xFFFF ? 3 : packed > 0xFF ? 2 : 1;
    lengthsEndingWith_[packed & 0x7F] = uint8_t(lengthsEndingWith_[packed & 0x7F] | (1u << length));
}

void CompiledRules::compile(const RuleStore& store) {
    texts_.clear();
    replays_.clear();
    rules_.reset(store.rules().keyCount());
    // Keys that cannot be packed are left out: no typing can match them.
    store.rules().forEachPacked([&](uint32_t packed, const std::vector<CRule>& list) {
        if (list.empty()) return;
        scratchRules_.clear();
        for (const CRule& rule : list) {
            scratchRules_.push_back(CompiledRule{rule.kind, rule.category, uint32_t(texts_.size()),
                                                 uint32_t(rule.output.size())});
            for (char16_t unit : rule.output) texts_.push_back(unit);  // outputs are short
        }
        rules_.add(packed, scratchRules_);
    });
    contextRules_.reset(store.contextRules().keyCount());
    store.contextRules().forEachPacked([&](uint32_t packed, const std::vector<CContextRule>& list) {
        if (list.empty()) return;
        scratchContextRules_.clear();
        for (const CContextRule& rule : list) {
            scratchContextRules_.push_back(CompiledContextRule{
                rule.minSyllable, rule.maxSyllable, rule.minCluster, rule.maxCluster, rule.rollback,
                uint32_t(replays_.size()), uint32_t(rule.replay.size())});
            replays_.insert(replays_.end(), rule.replay.begin(), rule.replay.end());
        }
        contextRules_.add(packed, scratchContextRules_);
    });
    virama_ = store.virama();
}

template class PackedKeyTable<CompiledRule>;
template class PackedKeyTable<CompiledContextRule>;

}  // namespace talvorn
