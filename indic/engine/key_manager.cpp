#include "key_manager.h"

#include <algorithm>

namespace talvorn {

void CKeyEntry::assign(StatePool& pool, char newKey, TextView newText) {
    key = newKey;
    // Room for a whole replay, so that typing allocates nothing once warm; the
    // lists only swap their storage after this.
    if (states.capacity() < ReplaySteps::kCapacity + 1) states.reserve(ReplaySteps::kCapacity + 1);
    if (savedStates.capacity() < ReplaySteps::kCapacity + 1)
        savedStates.reserve(ReplaySteps::kCapacity + 1);
    pool.releaseAll(savedStates);
    if (states.size() == 1) {
        pool.renew(states.front(), newKey, newText);  // the usual case: the slot's own state
    } else {
        pool.releaseAll(states);
        states.push_back(pool.make(newKey, newText));
    }
    text.clear();
    backspaces = 0;
    contextSpan = -1;
    takenBack = 0;
}

CKeyManager::CKeyManager() {
    reset();
}

void CKeyManager::reset() {
    if (cleared_ && entry(0).key == kFillerKey) return;
    for (CKeyEntry& each : entries_) each.assign(pool_, kFillerKey, TextView());
    pool_.releaseAll(fillers_);
    newest_ = 0;
    chain_.clear();
    for (size_t position = 0; position < kRememberedKeys; ++position)
        chain_.pushBack(entry(position).states.front());
    linkChain();
    recomputeHistories();
    cleared_ = true;
}

void CKeyManager::linkChain() {
    for (size_t position = 0; position + 1 < chain_.size(); ++position) {
        StatePtr& previous = chain_[position]->previous;
        if (previous.get() != chain_[position + 1].get()) previous = chain_[position + 1];
    }
    chain_.back()->previous.reset();
}

void CKeyManager::appendKey(char key) {
    // The oldest entry's slot becomes the newest entry.
    newest_ = (newest_ + kRememberedKeys - 1) % kRememberedKeys;
    CKeyEntry& oldest = entry(kRememberedKeys - 1);
    // Its states no longer point at the entry that leaves.
    for (std::vector<StatePtr>* list : {&oldest.states, &oldest.savedStates}) {
        if (list->empty()) continue;
        list->front()->previous.reset();
        list->back()->previous.reset();
    }

    CKeyEntry& fresh = entry(0);
    const char16_t unit = char16_t(static_cast<unsigned char>(key));
    fresh.assign(pool_, key, TextView(&unit, 1));
    fresh.states.front()->previous = chain_.front();
    chain_.popBack();
    chain_.pushFront(fresh.states.front());
    chainKeys_ = (chainKeys_ << 8) | historyByte(key);
    entryKeys_ = (entryKeys_ << 8) | historyByte(key);
}

// A key that no rule key can hold (0 would read as a shorter key) becomes a
// byte that matches nothing.
uint32_t CKeyManager::historyByte(char key) {
    auto byte = static_cast<unsigned char>(key);
    return byte == 0 ? 0xFF : byte;
}

Candidates CKeyManager::candidatesFrom(uint32_t newestFirst) {
    return Candidates{Candidate{newestFirst, 3}, Candidate{newestFirst & 0xFFFFFF, 2},
                      Candidate{newestFirst & 0xFFFF, 1}, Candidate{newestFirst & 0xFF, 0}};
}

Candidates CKeyManager::candidateKeysOfChain() const {
    return candidatesFrom(chainKeys_);
}

Candidates CKeyManager::candidateKeysOfEntries() const {
    return candidatesFrom(entryKeys_);
}

void CKeyManager::recomputeHistories() {
    chainKeys_ = entryKeys_ = 0;
    for (size_t i = kMaxCandidateKeys; i-- > 0;) {
        chainKeys_ = (chainKeys_ << 8) | historyByte(chain_[i]->key);
        entryKeys_ = (entryKeys_ << 8) | historyByte(entry(i).key);
    }
}

void CKeyManager::composeEntry() {
    CKeyEntry& newest = entry(0);
    if (newest.states.size() == 1) {
        newest.text = newest.states.front()->text;
        newest.backspaces = newest.states.front()->backspaces;
        return;
    }
    KeyText& composed = composed_;
    composed.clear();
    int16_t backspaces = 0;
    for (auto it = newest.states.rbegin(); it != newest.states.rend(); ++it) {
        const CKeyManagerState& state = **it;
        int16_t length = length16(composed);
        if (length == 0) {
            composed += state.text;
            backspaces = int16_t(backspaces + state.backspaces);
        } else if (length < state.backspaces) {
            backspaces = int16_t(backspaces + state.backspaces - length);
            composed = state.text;
        } else {
            composed.resize(size_t(length - state.backspaces));
            composed += state.text;
        }
    }
    newest.text = composed;
    newest.backspaces = backspaces;
}

void CKeyManager::rebuildChain() {
    pool_.releaseAll(fillers_);  // the chain is placed anew below
    if (fillers_.capacity() < kRememberedKeys + 1) fillers_.reserve(kRememberedKeys + 1);
    size_t length = 0;
    for (size_t position = 0; position < kRememberedKeys; ++position)
        for (const StatePtr& state : entry(position).states) chain_.place(length++, state);
    while (length < kRememberedKeys + 1) {
        fillers_.push_back(pool_.make(kChainFillerKey, TextView()));
        chain_.place(length++, fillers_.back());
    }
    chain_.truncate(length);
    linkChain();
    recomputeHistories();
}

void CKeyManager::replayKey(char key) {
    StatePtr state = pool_.make(key, TextView());
    state->previous = chain_.front();
    chain_.pushFront(state);
    chainKeys_ = (chainKeys_ << 8) | historyByte(key);
    CKeyEntry& newest = entry(0);
    newest.states.insert(newest.states.begin(), std::move(state));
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
        tail.replace(tail.size() - deleted, deleted, older.text);
    }
    const size_t deletedByUndone = size_t(undone.backspaces);
    if (deletedByUndone > tail.size()) {
        result.backspaces = int16_t(std::max(0, int(result.backspaces)));
        return;
    }
    result.backspaces = length16(undone.text);
    result.text = tail.substr(tail.size() - deletedByUndone);
}

void CKeyManager::takeBack(size_t count) {
    CKeyEntry& newest = entry(0);
    pool_.releaseAll(newest.states);
    for (size_t k = 1; k < count && k < kRememberedKeys; ++k) {
        CKeyEntry& older = entry(k);
        if (older.states.empty()) continue;    // a newer key's context rule took it back already
        older.savedStates.swap(older.states);  // both keep their storage
        pool_.releaseAll(older.states);
        newest.takenBack = uint8_t(newest.takenBack | (1u << k));
    }
}

EditResult CKeyManager::smartBackspace() {
    CKeyEntry& undone = entry(0);
    if (undone.key == kFillerKey) return EditResult{};
    for (size_t k = 1; k < kRememberedKeys; ++k) {
        if (!(undone.takenBack & (1u << k))) continue;
        CKeyEntry& older = entry(k);
        older.states.swap(older.savedStates);
        pool_.releaseAll(older.savedStates);
    }
    CKeyEntry& before = entry(1);
    EditResult result;
    result.handled = true;
    result.backspaces = int16_t(length16(undone.text) - undone.backspaces + length16(before.text));
    result.text = before.text;
    if (undone.backspaces > length16(before.text)) restoreOlderText(undone, result);
    // The undone entry's slot becomes the oldest, a filler again.
    newest_ = (newest_ + 1) % kRememberedKeys;
    entry(kRememberedKeys - 1).assign(pool_, kFillerKey, TextView());
    rebuildChain();
    return result;
}

}  // namespace talvorn
