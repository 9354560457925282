// The rule tables as the key path reads them: compiled once from the rule
// store when a language's rules are complete, and never changed after.
// Typed keys are packed into integers; records and texts lie in flat arrays.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "key_text.h"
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
    int32_t rollback;      // 0 to kRememberedKeys
    uint32_t replayStart;  // in CompiledRules' replay pool
    uint32_t replayLength;
};

// The rules and context rules of one key sequence, as runs of the record arrays.
struct KeyRecords {
    uint32_t rulesStart = 0;
    uint32_t contextRulesStart = 0;
    uint16_t rulesCount = 0;
    uint16_t contextRulesCount = 0;
    // Kept for a sequence of one or two keys: bit n when a key of n keys ends in it.
    uint8_t longerKeysEndHere = 0;
    uint8_t present = 0;  // kHasRules | kHasContextRules

    static constexpr uint8_t kHasRules = 1;
    static constexpr uint8_t kHasContextRules = 2;
};

// What the four candidates of a typed history have: the records of the
// candidate of l keys besides the newest, and which of them hold rules.
struct CandidateRecords {
    std::array<const KeyRecords*, 4> byOlderKeys;
    uint32_t present;  // bits 2l and 2l + 1: the candidate's KeyRecords::present

    // The candidates with rules of the kind, longest first: the bit of each is 2l.
    uint32_t withRules() const { return present & 0x55; }
    uint32_t withContextRules() const { return (present >> 1) & 0x55; }
};

// Finds the records of a packed key sequence. Sequences of one or two keys
// index a table of every pair directly; longer ones, which few keys are, go
// through an open hash, asked only when the pair's record says that a key of
// that length ends in the pair. Records are numbered in 16 bits: a language
// has a few hundred keys.
class KeyIndex {
  public:
    // Makes the index empty, with room for keyCount keys.
    void reset(size_t keyCount);
    // The records of a packed key, made empty when the key is new; at most
    // the keyCount keys of the last reset.
    KeyRecords& recordsFor(uint32_t packed);

    // The records of every candidate of a typed history (newest key in the
    // low byte), by the candidate's keys besides the newest: the newest pair
    // is read once for all four.
    CandidateRecords findCandidates(uint32_t history) const {
        const KeyRecords* none = &records_[0];
        if (history & 0x80) return {{none, none, none, none}, 0};
        const KeyRecords* single = &records_[pairs_[history & 0x7F]];
        if (history & 0x8000) return {{single, none, none, none}, single->present};
        const KeyRecords* pair = &records_[pairs_[pairSlot(history)]];
        const KeyRecords* three =
            pair->longerKeysEndHere & (1u << 3) ? &findLonger(history & 0xFFFFFF) : none;
        const KeyRecords* four = pair->longerKeysEndHere & (1u << 4) ? &findLonger(history) : none;
        return {{single, pair, three, four},
                uint32_t(single->present | pair->present << 2 | three->present << 4 |
                         four->present << 6)};
    }

    // The records of the newest key and of the two newest keys of a history,
    // when they are its only candidates: false when a key of three or four
    // keys may end in the pair, or the history has a key no rule holds.
    bool findShortCandidates(uint32_t history, const KeyRecords*& single,
                             const KeyRecords*& pair) const {
        if (history & 0x8080) return false;
        single = &records_[pairs_[history & 0x7F]];
        pair = &records_[pairs_[pairSlot(history)]];
        return (pair->longerKeysEndHere & (1u << 3 | 1u << 4)) == 0;
    }

    // The two newest keys, seven bits each; a single key is a pair with 0 before it.
    static uint32_t pairSlot(uint32_t packed) { return ((packed >> 1) & 0x3F80) | (packed & 0x7F); }

  private:
    uint32_t longerSlot(uint32_t packed) const { return (packed * 0x9E3779B1u) >> shift_; }
    const KeyRecords& findLonger(uint32_t packed) const;
    // Within the room that reset made.
    uint32_t newRecords() {
        records_[recordsInUse_] = KeyRecords{};
        return recordsInUse_++;
    }

    struct LongerKey {
        uint32_t packed = 0;
        uint32_t records = 0;
    };
    std::vector<uint16_t> pairs_ = std::vector<uint16_t>(128 * 128);  // index into records_
    std::vector<uint16_t> usedPairs_;  // the slots of pairs_ to clear on the next reset
    size_t usedPairCount_ = 0;
    std::vector<LongerKey> longer_ = std::vector<LongerKey>(2);
    std::vector<uint32_t> usedLonger_;  // the slots of longer_ to clear on the next reset
    size_t usedLongerCount_ = 0;
    uint32_t mask_ = 1;
    uint32_t shift_ = 31;
    std::vector<KeyRecords> records_ = std::vector<KeyRecords>(1);  // 0: the empty records
    uint32_t recordsInUse_ = 1;  // those past it are left from the language before
};

class CompiledRules {
  public:
    // Compiles the rule store; keys that no typing can match are left out.
    void compile(const RuleStore& store);

    CandidateRecords findCandidates(uint32_t history) const {
        return index_.findCandidates(history);
    }
    bool findShortCandidates(uint32_t history, const KeyRecords*& single,
                             const KeyRecords*& pair) const {
        return index_.findShortCandidates(history, single, pair);
    }
    // Whether some context rule's key is the newest key of a typed history
    // alone or ends in its two newest keys: when none does, no candidate of
    // that history has context rules.
    bool contextRulesMayEndIn(uint32_t history) const {
        return contextKeysOfOne_[history & 0xFF] | contextKeyEndings_[KeyIndex::pairSlot(history)];
    }
    std::span<const CompiledRule> rules(const KeyRecords& found) const {
        return {rules_.data() + found.rulesStart, found.rulesCount};
    }
    std::span<const CompiledContextRule> contextRules(const KeyRecords& found) const {
        return {contextRules_.data() + found.contextRulesStart, found.contextRulesCount};
    }
    // Outputs and the virama lie in storage that KeyText::appendPadded may read.
    TextView output(const CompiledRule& rule) const {
        return TextView(texts_.data() + rule.outputStart, rule.outputLength);
    }
    std::span<const ReplayStep> replay(const CompiledContextRule& rule) const {
        return {replays_.data() + rule.replayStart, rule.replayLength};
    }
    TextView virama() const { return TextView(texts_.data() + viramaStart_, viramaLength_); }

  private:
    void compileContextRules(std::span<const ContextRuleKey> keys,
                             std::span<const CContextRule> rules);
    void markContextKeyEndings(std::span<const ContextRuleKey> keys);
    void placeContextRulesByKey(std::span<const ContextRuleKey> keys,
                                std::span<const CContextRule> rules, size_t repeated);

    KeyIndex index_;
    // Context rules' keys of one key, and the last two keys of longer ones
    // (by KeyIndex::pairSlot), with the slots of the second to clear.
    std::array<uint8_t, 256> contextKeysOfOne_{};
    std::vector<uint8_t> contextKeyEndings_ = std::vector<uint8_t>(128 * 128);
    std::vector<uint16_t> usedContextKeyEndings_;
    std::vector<KeyRecords*>
        recordsOfKey_;  // while compiling: the records of each context rule key
    std::vector<CompiledRule> rules_;
    std::vector<CompiledContextRule> contextRules_;
    std::vector<char16_t> texts_ = std::vector<char16_t>(KeyText::kBlockUnits);
    std::vector<ReplayStep> replays_;
    uint32_t viramaStart_ = 0;
    uint32_t viramaLength_ = 0;
};

}  // namespace talvorn
