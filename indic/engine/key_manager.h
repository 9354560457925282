// The engine's record of what the last eight keys put on the screen. Rule
// matching reads it back instead of the application's text.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "key_state.h"
#include "key_text.h"
#include "rule_store.h"
#include "state_chain.h"

namespace talvorn {

constexpr char kFillerKey = 27;       // entries made by reset()
constexpr char kChainFillerKey = 32;  // states made by rebuildChain()
constexpr size_t kRememberedKeys = 8;
constexpr size_t kMaxCandidateKeys = 4;

using StatePtr = StateRef;

struct CKeyEntry {
    CKeyEntry() = default;
    void assign(StatePool& pool, char newKey,
                TextView newText);  // a fresh entry with one new state

    char key = kFillerKey;
    std::vector<StatePtr> states;  // newest first
    std::vector<StatePtr> savedStates;
    KeyText text;
    int16_t backspaces = 0;
    int16_t contextSpan = -1;
    // The older entries (bit k for entry k) whose states the context rule
    // fired on this key took back; undoing the key gives them back.
    uint8_t takenBack = 0;
};

struct Candidate {
    uint32_t packedKeys;  // the keys as RuleTable::packKey packs them
    int16_t olderKeys;    // l: keys in the candidate besides the newest
};
using Candidates = std::array<Candidate, kMaxCandidateKeys>;

struct EditResult {
    bool handled = false;
    int16_t backspaces = 0;
    KeyText text;
};

class CKeyManager {
  public:
    CKeyManager();
    CKeyManager(const CKeyManager&) = delete;
    CKeyManager& operator=(const CKeyManager&) = delete;

    void reset();
    void appendKey(char key);
    Candidates candidateKeysOfChain() const;
    Candidates candidateKeysOfEntries() const;
    void composeEntry();
    void rebuildChain();
    void replayKey(char key);
    // A context rule on the newest key takes back the states of the entries
    // from 1 to count - 1 (those that still have states of their own).
    void takeBack(size_t count);
    EditResult smartBackspace();

    // Entry 0 is the newest; there are always kRememberedKeys of them.
    CKeyEntry& entry(size_t position) { return entries_[(newest_ + position) % kRememberedKeys]; }
    const CKeyEntry& entry(size_t position) const {
        return entries_[(newest_ + position) % kRememberedKeys];
    }

    // Chain position 0 is the newest state.
    CKeyManagerState& state(size_t position) const { return *chain_[position]; }

  private:
    static Candidates candidatesFrom(uint32_t newestFirst);
    static uint32_t historyByte(char key);
    void recomputeHistories();
    void restoreOlderText(const CKeyEntry& undone, EditResult& result) const;
    void linkChain();

    bool cleared_ = false;

    StatePool pool_;
    // A ring of entries: a new key reuses the oldest entry's storage.
    std::array<CKeyEntry, kRememberedKeys> entries_;
    size_t newest_ = 0;
    StateChain chain_;
    std::vector<StatePtr> fillers_;  // the chain's states past the entries' own
    KeyText composed_;               // composeEntry's scratch text
    // The four newest keys of the chain and of the entries, newest in the low byte.
    uint32_t chainKeys_ = 0;
    uint32_t entryKeys_ = 0;
};

}  // namespace talvorn
