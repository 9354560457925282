/*
 * Keeps lists of records by key and builds the context rule table on demand. A packed key goes
 * through an open hash, any other key through an ordered map, and both give an index into one
 * shared vector of lists, so slots can move while the lists stay put. Context rules wait as flat
 * keys and records until contextRules() is called after a change.
 */
#include "rule_store.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace talvorn {

std::vector<TextView> splitList(TextView text, char16_t separator) {
    std::vector<TextView> items;
    forEachItem(text, separator, [&](TextView item) { items.push_back(item); });
    return items;
}

template <typename Record>
Text KeyedLists<Record>::unpackKey(uint32_t packed) {
    Text key;
    // The low byte holds the last character, so each one goes in at the front: 0x6B61 gives "a",
    // then "ka".
    for (; packed != 0; packed >>= 8) key.insert(key.begin(), char16_t(packed & 0xFF));
    return key;
}

template <typename Record>
void KeyedLists<Record>::addListStorage() {
    lists_.emplace_back();
    packedOfList_.push_back(0);
}

template <typename Record>
void KeyedLists<Record>::grow() {
    // Doubling keeps the size a power of two, as the mask in slotIndex() needs. Slot indexes found
    // earlier are stale afterwards, so listFor() looks its slot up again.
    std::vector<Slot> old(slots_.size() * 2);
    old.swap(slots_);
    for (const Slot& slot : old)
        if (slot.packed != 0) slots_[slotIndex(slot.packed)] = slot;
}

template <typename Record>
typename KeyedLists<Record>::List& KeyedLists<Record>::listForOtherKey(TextView key) {
    auto found = otherKeys_.find(Text(key));
    // Packed key 0 keeps this list out of forEachPacked().
    if (found == otherKeys_.end()) found = otherKeys_.emplace(Text(key), newList(0)).first;
    return lists_[found->second];
}

template <typename Record>
const typename KeyedLists<Record>::List* KeyedLists<Record>::findOtherKey(TextView key) const {
    auto it = otherKeys_.find(Text(key));
    return it == otherKeys_.end() ? nullptr : &lists_[it->second];
}

template <typename Record>
void KeyedLists<Record>::erase(TextView key, uint32_t packed) {
    if (packed != 0) {
        size_t index = slotIndex(packed);
        if (slots_[index].packed == 0) return;
        // The list is emptied but not removed, since other slots hold indexes into lists_.
        lists_[slots_[index].listIndex].clear();
        packedOfList_[slots_[index].listIndex] = 0;
        slots_[index] = Slot{};
        --packedCount_;
        // Re-insert the rest of the cluster after the hole, so that no probe sequence is broken.
        const size_t mask = slots_.size() - 1;
        // The scan ends at a free slot: listFor() keeps at least half of them free.
        for (size_t next = (index + 1) & mask; slots_[next].packed != 0; next = (next + 1) & mask) {
            const Slot moved = slots_[next];
            slots_[next] = Slot{};
            slots_[slotIndex(moved.packed)] = moved;
        }
        return;
    }
    auto it = otherKeys_.find(Text(key));
    if (it == otherKeys_.end()) return;
    lists_[it->second].clear();
    otherKeys_.erase(it);
}

template <typename Record>
void KeyedLists<Record>::clear() {
    // A byte fill: filling slot by slot made clearing three times slower.
    std::memset(slots_.data(), 0, slots_.size() * sizeof(Slot));
    packedCount_ = 0;
    otherKeys_.clear();
    listsInUse_ = 0;  // the lists keep their storage for the next language
}

template class KeyedLists<CRule>;
template class KeyedLists<CContextRule>;

const ContextRuleTable& RuleStore::contextRules() const {
    if (!contextRuleTableCurrent_) {
        contextRuleTable_.clear();
        // Walking the keys in the order given keeps the rules of a repeated key in that order.
        for (const ContextRuleKey& key : contextRuleKeys_)
            contextRuleTable_.listFor(keyOf(key)).push_back(contextRuleRecords_[key.rule]);
        contextRuleTableCurrent_ = true;
    }
    return contextRuleTable_;
}

Text RuleStore::keyOf(const ContextRuleKey& key) const {
    return key.packed == 0 ? otherContextKeys_[key.otherKey]
                           : ContextRuleTable::unpackKey(key.packed);
}

}  // namespace talvorn
