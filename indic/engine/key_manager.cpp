#include "key_manager.h"

#include <algorithm>

namespace talvorn {

void CKeyEntry::assign(char newKey, TextView newText) {
    states[0].renew(newKey, newText);
    assignFields(newKey);
}

CKeyManager::CKeyManager() {
    chainFiller_.renew(kChainFillerKey, TextView());
    reset();
}

void CKeyManager::reset() {
    if (cleared_ && entry(0).key == kFillerKey) return;
    for (CKeyEntry& each : entries_) each.assign(kFillerKey, TextView());
    newest_ = 0;
    rebuildChain();
    cleared_ = true;
}

void CKeyManager::recomputeHistories() {
    chainKeys_ = entryKeys_ = 0;
    for (size_t i = kMaxCandidateKeys; i-- > 0;) {
        chainKeys_ = (chainKeys_ << 8) | historyByte(chain_[i]->key);
        entryKeys_ = (entryKeys_ << 8) | historyByte(entry(i).key);
    }
}

void CKeyManager::composeStates(CKeyEntry& newest) {
    KeyText& composed = newest.composedText;
    newest.composed = true;
    if (newest.stateCount == 0) {
        composed.clear();
        newest.backspaces = 0;
        return;
    }
    // The oldest state's text and deletions stand as they are.
    composed = newest.states[0].text;
    newest.backspaces = newest.states[0].backspaces;
    for (size_t i = 1; i < newest.stateCount; ++i)
        composeState(composed, newest.states[i], composed, newest.backspaces);
}

void CKeyManager::rebuildChain() {
    size_t length = 0;
    for (size_t position = 0; position < kRememberedKeys && length < kChainReach; ++position) {
        const CKeyEntry& each = entry(position);
        for (size_t i = each.stateCount; i-- > 0 && length < kChainReach;)
            chain_[length++] = &each.states[i];
    }
    while (length < kChainReach) chain_[length++] = &chainFiller_;
    recomputeHistories();
}

void CKeyManager::chainFrom(size_t firstEntry) {
    const CKeyManagerState** to = chain_.data();
    const CKeyManagerState** const end = to + kChainReach;
    for (size_t position = firstEntry; position < kRememberedKeys; ++position) {
        const CKeyEntry& each = entry(position);
        for (const CKeyManagerState* state = each.states.data() + each.stateCount;
             state != each.states.data();) {
            *to = --state;
            if (++to == end) return setChainKeys();
        }
    }
    while (to != end) *to++ = &chainFiller_;
    setChainKeys();
}

// The newest entry's one state leaves the chain, which is again the one the
// key was matched on (unless its deepest state lay in the slot the key took
// over). Its fifth state is only read after a replayed or a new key has
// pushed it out, so a filler stands there.
void CKeyManager::popChainFront() {
    for (size_t position = 0; position + 1 < kChainReach; ++position)
        chain_[position] = chain_[position + 1];
    chain_[kChainReach - 1] = &chainFiller_;
    chainKeys_ = (chainKeys_ >> 8) | historyByte(chain_[kMaxCandidateKeys - 1]->key) << 24;
}

void CKeyManager::setChainKeys() {
    chainKeys_ = historyByte(chain_[0]->key) | historyByte(chain_[1]->key) << 8 |
                 historyByte(chain_[2]->key) << 16 | historyByte(chain_[3]->key) << 24;
}

CKeyManagerState& CKeyManager::replayKeyOverflowing(char key) {
    // More steps than a replay holds: the oldest of the key's states gives way.
    CKeyEntry& newest = entry(0);
    std::move(newest.states.begin() + 1, newest.states.end(), newest.states.begin());
    newest.newestState().renew(key, TextView());
    rebuildChain();
    return newest.newestState();
}

// The newest key deleted more than the key before it had typed (a rule over
// three or more keys). Deleting its text and typing back what it deleted,
// as far as the remembered keys tell, restores the screen exactly; beyond
// them nothing is deleted that cannot be typed back.
void CKeyManager::restoreOlderText(const CKeyEntry& undone, EditResult& result) const {
    Text tail;  // the end of the screen as the key before the undone one left it
    for (size_t position = kRememberedKeys - 1; position >= 1; --position) {
        const CKeyEntry& older = entry(position);
        size_t deleted =
            std::min<size_t>(tail.size(), size_t(std::max<int16_t>(older.backspaces, 0)));
        tail.replace(tail.size() - deleted, deleted, older.text());
    }
    const size_t deletedByUndone = size_t(undone.backspaces);
    if (deletedByUndone > tail.size()) {
        result.backspaces = int16_t(std::max(0, int(result.backspaces)));
        return;
    }
    result.backspaces = length16(undone.text());
    result.text = tail.substr(tail.size() - deletedByUndone);
}

void CKeyManager::takeBack(size_t count) {
    CKeyEntry& newest = entry(0);
    if (count <= 1 && newest.stateCount == 1 && chain_[0] == newest.states.data() &&
        !holdsState(newest, chain_[kChainReach - 1])) {
        newest.stateCount = 0;
        return popChainFront();
    }
    newest.stateCount = 0;
    for (size_t k = 1; k < count && k < kRememberedKeys; ++k) {
        CKeyEntry& older = entry(k);
        if (older.stateCount == 0) continue;  // a newer key's context rule took it back already
        older.savedCount = older.stateCount;
        older.stateCount = 0;
        newest.takenBack = uint8_t(newest.takenBack | (1u << k));
    }
    chainFrom(std::clamp<size_t>(count, 1, kRememberedKeys));
}

EditResult CKeyManager::smartBackspace() {
    CKeyEntry& undone = entry(0);
    if (undone.key == kFillerKey) return EditResult{};
    for (size_t k = 1; k < kRememberedKeys; ++k) {
        if (!(undone.takenBack & (1u << k))) continue;
        CKeyEntry& older = entry(k);
        older.stateCount = older.savedCount;
        older.savedCount = 0;
    }
    CKeyEntry& before = entry(1);
    EditResult result;
    result.handled = true;
    result.backspaces =
        int16_t(length16(undone.text()) - undone.backspaces + length16(before.text()));
    result.text = before.text();
    if (undone.backspaces > length16(before.text())) restoreOlderText(undone, result);
    // The undone entry's slot becomes the oldest, a filler again.
    newest_ = (newest_ + 1) % kRememberedKeys;
    entry(kRememberedKeys - 1).assign(kFillerKey, TextView());
    rebuildChain();
    return result;
}

}  // namespace talvorn
