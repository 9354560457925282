// The two rule tables of the engine: rules that produce text, and context
// rules that take keys back and replay others. Keys are matched exactly.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "rule_sink.h"

namespace talvorn {

// Lengths, counts and backspaces are UTF-16 units in 16 bits.
inline int16_t length16(TextView text) {
    return int16_t(text.size());
}

struct CRule {
    CRule() = default;
    // Built in place in its list, so that the output is copied only once.
    CRule(TextView text, int16_t ruleKind, int16_t ruleCategory, bool shifted)
        : output(text), kind(ruleKind), category(ruleCategory), shiftToScript(shifted) {}

    Text output;
    int16_t kind = 0;
    int16_t category = 0;
    bool shiftToScript = false;
};

struct CContextRule {
    int32_t minSyllable = 0;
    int32_t maxSyllable = 0;
    int32_t minCluster = 0;
    int32_t maxCluster = 0;
    int32_t rollback = 0;
    ReplaySteps replay;
};

// Cuts a text at every separator the way a stream reads delimited fields:
// an empty piece between separators is an item, a single trailing separator
// adds none, and an empty text has no items.
std::vector<TextView> splitList(TextView text, char16_t separator);

// Calls visit for every item of splitList, without making the list.
template <typename Visitor>
void forEachItem(TextView text, char16_t separator, Visitor&& visit) {
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(separator, start);
        if (end == TextView::npos) end = text.size();
        visit(text.substr(start, end - start));
        start = end + 1;
    }
}

// Calls visit(item, packed) for every item of splitList, with the item packed
// as KeyedLists::packKey packs a key, or 0: each unit is read once, where
// finding the separator and packing read it twice.
template <typename Visitor>
void forEachPackedItem(TextView text, char16_t separator, Visitor&& visit) {
    size_t start = 0;
    while (start < text.size()) {
        uint32_t packed = 0;
        bool ascii = true;  // no unit is 0 or beyond ASCII
        size_t end = start;
        for (; end < text.size() && text[end] != separator; ++end) {
            ascii &= text[end] != 0 && text[end] <= 0x7F;
            packed = (packed << 8) | text[end];
        }
        const size_t length = end - start;
        visit(text.substr(start, length), ascii && length != 0 && length <= 4 ? packed : 0);
        start = end + 1;
    }
}

// The code point a rule list starts from: one given as one or two UTF-16
// units, or 0.
inline char32_t decodeListBase(TextView base) {
    if (base.size() == 2 && base[0] >= 0xD800 && base[0] <= 0xDBFF)
        return 0x10000 + ((char32_t(base[0]) - 0xD800) << 10) + (char32_t(base[1]) - 0xDC00);
    if (base.size() == 1 || base.size() == 2) return base[0];
    return 0;
}

// Writes the code point as UTF-16 units and gives how many; none for 0. The
// units stay on the stack: a text for each list item was a tenth of the base rules.
inline size_t encodeListItem(char32_t codePoint, char16_t (&units)[2]) {
    if (codePoint == 0) return 0;
    if (codePoint < 0x10000) {
        units[0] = char16_t(codePoint);
        return 1;
    }
    codePoint -= 0x10000;
    units[0] = char16_t(0xD800 + (codePoint >> 10));
    units[1] = char16_t(0xDC00 + (codePoint & 0x3FF));
    return 2;
}

// Calls visit(keys, output) for every item of a rule list (items separated by
// ","), item n with the code point base + n; an empty item receives nothing.
template <typename Visitor>
void forEachListItem(TextView list, TextView base, Visitor&& visit) {
    char32_t codePoint = decodeListBase(base);
    forEachItem(list, u',', [&](TextView item) {
        if (!item.empty()) {
            char16_t units[2];
            visit(item, TextView(units, encodeListItem(codePoint, units)));
        }
        ++codePoint;
    });
}

// Keys of up to four ASCII characters (every key that typing can look up)
// are packed into one integer and found through a small open hash, as an
// ordered map of texts makes a language switch twice as slow (Hindi 35 µs
// against 17 µs in the benchmark); any other key is kept in an ordered map
// so the store stays faithful to what it was given.
template <typename Record>
class KeyedLists {
  public:
    using List = std::vector<Record>;

    // Creates the key's list if it is new. Keys that pack are found here
    // without a call: they are nearly all a switch adds.
    List& listFor(TextView key) { return listFor(key, packKey(key)); }
    // The same, with the key already packed by packKey.
    List& listFor(TextView key, uint32_t packed) {
        if (packed == 0) return listForOtherKey(key);
        size_t index = slotIndex(packed);
        if (slots_[index].packed == 0) {
            if (2 * (packedCount_ + 1) > slots_.size()) {
                grow();
                index = slotIndex(packed);
            }
            slots_[index] = Slot{packed, newList(packed)};
            ++packedCount_;
        }
        return lists_[slots_[index].listIndex];
    }
    const List* find(TextView key) const { return find(key, packKey(key)); }
    List* find(TextView key) { return find(key, packKey(key)); }
    void erase(TextView key) { erase(key, packKey(key)); }
    // The same, with the key already packed by packKey.
    const List* find(TextView key, uint32_t packed) const {
        if (packed == 0) return findOtherKey(key);
        const Slot& slot = slots_[slotIndex(packed)];
        return slot.packed == 0 ? nullptr : &lists_[slot.listIndex];
    }
    List* find(TextView key, uint32_t packed) {
        return const_cast<List*>(std::as_const(*this).find(key, packed));
    }
    void erase(TextView key, uint32_t packed);
    void clear();
    size_t keyCount() const { return packedCount_ + otherKeys_.size(); }

    // Visits every (key, list) pair; the order is unspecified.
    template <typename Visitor>
    void forEach(Visitor&& visit) {
        for (auto& slot : slots_)
            if (slot.packed != 0) visit(unpackKey(slot.packed), lists_[slot.listIndex]);
        for (auto& [key, index] : otherKeys_) visit(TextView(key), lists_[index]);
    }
    template <typename Visitor>
    void forEach(Visitor&& visit) const {
        for (const auto& slot : slots_)
            if (slot.packed != 0)
                visit(unpackKey(slot.packed), std::as_const(lists_[slot.listIndex]));
        for (const auto& [key, index] : otherKeys_)
            visit(TextView(key), std::as_const(lists_[index]));
    }

    // Visits the list of every key.
    template <typename Visitor>
    void forEachList(Visitor&& visit) {
        for (size_t index = 0; index < listsInUse_; ++index) visit(lists_[index]);
    }

    // Visits the lists of every key that typing can match, by its packed key,
    // in the order the keys were first given.
    template <typename Visitor>
    void forEachPacked(Visitor&& visit) const {
        for (size_t index = 0; index < listsInUse_; ++index)
            if (packedOfList_[index] != 0) visit(packedOfList_[index], lists_[index]);
    }

    // 0 when the key cannot be packed. The newest (last) character goes into
    // the low byte, so that the typed history, newest key first, gives every
    // candidate by masking.
    static uint32_t packKey(TextView key) { return talvorn::packKey(key); }
    static Text unpackKey(uint32_t packed);

  private:
    struct Slot {  // trivial, so that clear() can zero the slots as bytes; 0 marks a free slot
        uint32_t packed;
        uint32_t listIndex;
    };
    size_t slotIndex(uint32_t packed) const {
        // Fibonacci hashing: the high bits of the product mix every key character.
        const size_t mask = slots_.size() - 1;
        size_t index = size_t((uint64_t(packed) * 0x9E3779B97F4A7C15ull) >> 40) & mask;
        while (slots_[index].packed != 0 && slots_[index].packed != packed)
            index = (index + 1) & mask;
        return index;
    }
    void grow();
    List& listForOtherKey(TextView key);
    const List* findOtherKey(TextView key) const;
    uint32_t newList(uint32_t packed) {
        if (listsInUse_ == lists_.size()) addListStorage();
        lists_[listsInUse_].clear();
        packedOfList_[listsInUse_] = packed;
        return uint32_t(listsInUse_++);
    }
    void addListStorage();

    std::vector<Slot> slots_ = std::vector<Slot>(256);
    size_t packedCount_ = 0;
    std::map<Text, uint32_t> otherKeys_;
    std::vector<List> lists_;             // emptied lists of erased keys stay as unused storage
    std::vector<uint32_t> packedOfList_;  // each list's packed key; 0 for other or erased keys
    size_t listsInUse_ = 0;
};

using RuleTable = KeyedLists<CRule>;
using ContextRuleTable = KeyedLists<CContextRule>;

// A key of a context rule, in the order given: packed as typing looks it up,
// or, for a key that does not pack, by its place among the store's other
// keys. The keys given in one call share its rule.
struct ContextRuleKey {
    uint32_t packed;  // 0 for a key that does not pack
    uint32_t otherKey;
    uint32_t rule;  // in RuleStore::contextRuleRecords()
};

// The two tables and the virama of the language being built, filled through
// the rule sink's operations.
class RuleStore : public RuleSink {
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
    // One rule under one key, already packed by RuleTable::packKey.
    void addRuleUnderKey(TextView key, uint32_t packed, RuleKind kind, RuleKind category,
                         TextView output, bool shiftToScript) {
        rules_.listFor(key, packed).emplace_back(output, kind, category, shiftToScript);
    }

    // Moves every flagged output and the virama by offset, when it is positive.
    void shiftToScript(int32_t offset);
    void clear();

    const RuleTable& rules() const { return rules_; }
    // The context rules by key, made from the list when asked for after a
    // change: a switch compiles from the list and never needs the table.
    const ContextRuleTable& contextRules() const;
    // Every key of a context rule in the order given, and the rules they name.
    std::span<const ContextRuleKey> contextRuleKeys() const { return contextRuleKeys_; }
    std::span<const CContextRule> contextRuleRecords() const { return contextRuleRecords_; }
    const Text& virama() const { return virama_; }
    void setVirama(Text virama) { virama_ = std::move(virama); }

  private:
    Text keyOf(const ContextRuleKey& key) const;
    // Gives the index of a new context rule record, for the keys to name.
    uint32_t newContextRule(const CContextRule& rule);
    // The key start + ending, written out: one that does not pack from its parts.
    void addContextRuleKey(TextView start, TextView ending, uint32_t rule);

    RuleTable rules_;
    // Context rules go into flat arrays instead of a list under each key: one
    // hash of a key, the compile's, where a table by key took two.
    std::vector<ContextRuleKey> contextRuleKeys_;
    std::vector<CContextRule> contextRuleRecords_;
    std::vector<Text> otherContextKeys_;  // the keys that do not pack, in the order given
    mutable ContextRuleTable contextRuleTable_;
    mutable bool contextRuleTableCurrent_ = true;
    Text virama_ = u" ";
};

}  // namespace talvorn
