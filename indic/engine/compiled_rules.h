// The rule tables as the key path reads them: compiled once from the rule
// store when a language's rules are complete, and never changed after.
// Typed keys are packed into integers; records and texts lie in flat arrays.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "rule_store.h"

namespace talvorn {

struct CompiledRule {
    int16_t kind;
    int16_t category;
    uint32_t outputStart;  // in CompiledRules' text pool
    uint32_t outputLength;
};

struct CompiledContextRule {
    int32_t minSyllable;
    int32_t maxSyllable;
    int32_t minCluster;
    int32_t maxCluster;
    int32_t rollback;
    uint32_t replayStart;  // in CompiledRules' replay pool
    uint32_t replayLength;
};

// Packed keys to runs of records, in an open-addressed table probed from the
// key's hash: a std::unordered_map costs 5 ns more per key in the benchmark.
template <typename Record>
class PackedKeyTable {
  public:
    // Empties the table for up to keyCount keys, keeping its storage.
    void reset(size_t keyCount);
    void add(uint32_t packed, std::span<const Record> records);

    std::span<const Record> find(uint32_t packed) const {
        // Keys of this length ending in this character: most candidates stop here.
        const uint32_t length = packed > 0xFFFFFF ? 4 : packed > 0xFFFF ? 3 : packed > 0xFF ? 2 : 1;
        if (!(lengthsEndingWith_[packed & 0x7F] & (1u << length)) || (packed & 0x80)) return {};
        for (uint32_t index = slotOf(packed);; index = (index + 1) & mask_) {
            const Slot& slot = slots_[index];
            if (slot.packed == packed) return {records_.data() + slot.first, slot.count};
            if (slot.packed == 0) return {};
        }
    }

  private:
    struct Slot {
        uint32_t packed = 0;
        uint32_t first = 0;
        uint32_t count = 0;
    };
    uint32_t slotOf(uint32_t packed) const { return (packed * 0x9E3779B1u) >> shift_; }

    std::vector<Slot> slots_ = std::vector<Slot>(2);
    uint32_t mask_ = 1;
    uint32_t shift_ = 31;
    std::vector<Record> records_;
    std::array<uint8_t, 128> lengthsEndingWith_{};  // bit n: a key of n characters
};

class CompiledRules {
  public:
    // Compiles the rule store; keys that no typing can match are left out.
    void compile(const RuleStore& store);

    std::span<const CompiledRule> rules(uint32_t packed) const { return rules_.find(packed); }
    std::span<const CompiledContextRule> contextRules(uint32_t packed) const {
        return contextRules_.find(packed);
    }
    TextView output(const CompiledRule& rule) const {
        return TextView(texts_.data() + rule.outputStart, rule.outputLength);
    }
    std::span<const ReplayStep> replay(const CompiledContextRule& rule) const {
        return {replays_.data() + rule.replayStart, rule.replayLength};
    }
    TextView virama() const { return virama_; }

  private:
    PackedKeyTable<CompiledRule> rules_;
    PackedKeyTable<CompiledContextRule> contextRules_;
    std::vector<char16_t> texts_;
    std::vector<ReplayStep> replays_;
    Text virama_;
    std::vector<CompiledRule> scratchRules_;  // one key's records while compiling
    std::vector<CompiledContextRule> scratchContextRules_;
};

}  // namespace talvorn
