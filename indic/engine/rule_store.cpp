#include "rule_store.h"

#include <algorithm>
#include <utility>

namespace talvorn {

std::vector<TextView> splitList(TextView text, char16_t separator) {
    std::vector<TextView> items;
    forEachItem(text, separator, [&](TextView item) { items.push_back(item); });
    return items;
}

template <typename Record>
uint32_t KeyedLists<Record>::packKey(TextView key) {
    // The newest (last) character goes into the low byte, so that the typed
    // history, newest key first, gives every candidate by masking.
    if (key.empty() || key.size() > 4) return 0;
    uint32_t packed = 0;
    for (char16_t unit : key) {
        if (unit == 0 || unit > 0x7F) return 0;
        packed = (packed << 8) | unit;
    }
    return packed;
}

template <typename Record>
Text KeyedLists<Record>::unpack(uint32_t packed) {
    Text key;
    for (; packed != 0; packed >>= 8) key.insert(key.begin(), char16_t(packed & 0xFF));
    return key;
}

template <typename Record>
uint32_t KeyedLists<Record>::newList(uint32_t packed) {
    if (listsInUse_ == lists_.size()) {
        lists_.emplace_back();
        packedOfList_.push_back(0);
    }
    lists_[listsInUse_].clear();
    packedOfList_[listsInUse_] = packed;
    return uint32_t(listsInUse_++);
}

template <typename Record>
void KeyedLists<Record>::grow() {
    std::vector<Slot> old(slots_.size() * 2);
    old.swap(slots_);
    for (const Slot& slot : old)
        if (slot.packed != 0) slots_[slotIndex(slot.packed)] = slot;
}

template <typename Record>
typename KeyedLists<Record>::List& KeyedLists<Record>::listFor(TextView key) {
    if (uint32_t packed = packKey(key)) {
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
    auto found = otherKeys_.find(Text(key));
    if (found == otherKeys_.end()) found = otherKeys_.emplace(Text(key), newList(0)).first;
    return lists_[found->second];
}

template <typename Record>
const typename KeyedLists<Record>::List* KeyedLists<Record>::find(TextView key) const {
    if (uint32_t packed = packKey(key)) {
        const Slot& slot = slots_[slotIndex(packed)];
        return slot.packed == 0 ? nullptr : &lists_[slot.listIndex];
    }
    auto it = otherKeys_.find(Text(key));
    return it == otherKeys_.end() ? nullptr : &lists_[it->second];
}

template <typename Record>
typename KeyedLists<Record>::List* KeyedLists<Record>::find(TextView key) {
    return const_cast<List*>(std::as_const(*this).find(key));
}

template <typename Record>
void KeyedLists<Record>::erase(TextView key) {
    if (uint32_t packed = packKey(key)) {
        size_t index = slotIndex(packed);
        if (slots_[index].packed == 0) return;
        lists_[slots_[index].listIndex].clear();
        packedOfList_[slots_[index].listIndex] = 0;
        slots_[index] = Slot{};
        --packedCount_;
        // Re-insert the rest of the cluster after the hole, so that no probe sequence is broken.
        const size_t mask = slots_.size() - 1;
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
    std::fill(slots_.begin(), slots_.end(), Slot{});
    packedCount_ = 0;
    otherKeys_.clear();
    listsInUse_ = 0;  // the lists keep their storage for the next language
}

template class KeyedLists<CRule>;
template class KeyedLists<CContextRule>;

}  // namespace talvorn
