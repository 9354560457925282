#include "key_manager.h"

namespace talvorn {

namespace {

StatePtr newState(char key, Text text) { return std::make_shared<CKeyManagerState>(key, std::move(text)); }

int16_t length16(const Text& text) { return int16_t(text.size()); }

}  // namespace

void CKeyEntry::assign(char newKey, Text newText) {
    key = newKey;
    states.clear();
    states.push_back(newState(newKey, std::move(newText)));
    savedStates.clear();
    text.clear();
    backspaces = 0;
    contextSpan = -1;
}

CKeyManager::CKeyManager() { reset(); }

void CKeyManager::reset() {
    if (cleared_ && entry(0).key == kFillerKey) return;
    for (CKeyEntry& each : entries_) each.assign(kFillerKey, Text());
    newest_ = 0;
    chain_.clear();
    for (size_t position = 0; position < kRememberedKeys; ++position)
        chain_.push_back(entry(position).states.front());
    linkChain();
    cleared_ = true;
}

void CKeyManager::linkChain() {
    for (size_t position = 0; position + 1 < chain_.size(); ++position)
        chain_[position]->previous = chain_[position + 1];
    chain_.back()->previous.reset();
}

void CKeyManager::appendKey(char key) {
    // The oldest entry's slot becomes the newest entry.
    newest_ = (newest_ + kRememberedKeys - 1) % kRememberedKeys;
    CKeyEntry& oldest = entry(kRememberedKeys - 1);
    if (!oldest.states.empty()) oldest.states.front()->previous.reset();
    if (!oldest.savedStates.empty()) oldest.savedStates.front()->previous.reset();

    CKeyEntry& fresh = entry(0);
    fresh.assign(key, Text(1, char16_t(static_cast<unsigned char>(key))));
    fresh.states.front()->previous = chain_.front();
    chain_.pop_back();
    chain_.insert(chain_.begin(), fresh.states.front());
}

Candidates CKeyManager::candidatesFrom(const std::array<char, kMaxCandidateKeys>& newestFirst) {
    Candidates candidates{};
    uint32_t packed = 0;
    bool packable = true;
    // Build the shortest first (the newest key alone), then prepend older keys.
    std::array<uint32_t, kMaxCandidateKeys> byLength{};
    for (size_t n = 1; n <= kMaxCandidateKeys; ++n) {
        auto key = static_cast<unsigned char>(newestFirst[n - 1]);
        packable = packable && key != 0 && key <= 0x7F;
        packed = (packed << 8) | key;
        byLength[n - 1] = packable ? packed : 0;
    }
    for (size_t i = 0; i < kMaxCandidateKeys; ++i) {
        size_t n = kMaxCandidateKeys - i;
        candidates[i] = Candidate{byLength[n - 1], int16_t(n - 1)};
    }
    return candidates;
}

Candidates CKeyManager::candidateKeysOfChain() const {
    std::array<char, kMaxCandidateKeys> keys{};
    for (size_t i = 0; i < kMaxCandidateKeys; ++i) keys[i] = chain_[i]->key;
    return candidatesFrom(keys);
}

Candidates CKeyManager::candidateKeysOfEntries() const {
    std::array<char, kMaxCandidateKeys> keys{};
    for (size_t i = 0; i < kMaxCandidateKeys; ++i) keys[i] = entry(i).key;
    return candidatesFrom(keys);
}

void CKeyManager::composeEntry() {
    CKeyEntry& newest = entry(0);
    Text composed;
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
    newest.text = std::move(composed);
    newest.backspaces = backspaces;
}

void CKeyManager::rebuildChain() {
    chain_.clear();
    for (size_t position = 0; position < kRememberedKeys; ++position)
        for (const StatePtr& state : entry(position).states) chain_.push_back(state);
    while (chain_.size() < kRememberedKeys + 1) chain_.push_back(newState(kChainFillerKey, Text()));
    linkChain();
}

void CKeyManager::replayKey(char key) {
    StatePtr state = newState(key, Text());
    state->previous = chain_.front();
    chain_.insert(chain_.begin(), state);
    CKeyEntry& newest = entry(0);
    newest.states.insert(newest.states.begin(), std::move(state));
}

EditResult CKeyManager::smartBackspace() {
    CKeyEntry& undone = entry(0);
    if (undone.key == kFillerKey) return EditResult{};
    CKeyEntry& before = entry(1);
    if (!before.savedStates.empty()) {
        before.states = std::move(before.savedStates);
        before.savedStates.clear();
    }
    EditResult result;
    result.handled = true;
    result.backspaces =
        int16_t(length16(undone.text) - undone.backspaces + length16(before.text));
    result.text = before.text;
    // The undone entry's slot becomes the oldest, a filler again.
    newest_ = (newest_ + 1) % kRememberedKeys;
    entry(kRememberedKeys - 1).assign(kFillerKey, Text());
    rebuildChain();
    return result;
}

}  // namespace talvorn
