// The engine's record of what the last eight keys put on the screen. Rule
// matching reads it back instead of the application's text.
#pragma once

#include <array>
#include <cstdint>

#include "key_state.h"
#include "key_text.h"
#include "rule_store.h"

namespace talvorn {

constexpr char kFillerKey = 27;       // entries made by reset()
constexpr char kChainFillerKey = 32;  // the chain's states past the entries' own
constexpr size_t kRememberedKeys = 8;
constexpr size_t kMaxCandidateKeys = 4;
// A context rule's replay makes one state per step; a key's own state makes one more.
constexpr size_t kStatesPerEntry = ReplaySteps::kCapacity + 1;
// Rule matching reads the states of a candidate's keys and the one before them.
constexpr size_t kChainReach = kMaxCandidateKeys + 1;

struct CKeyEntry {
    // A fresh entry with one new state.
    void assign(char newKey, TextView newText);
    // The same with the typed key as the text.
    void assignKey(char newKey) {
        states[0].beginTyped(newKey);
        assignFields(newKey);
    }
    CKeyManagerState& newestState() { return states[stateCount - 1]; }
    // What the key left on the screen: the text of its one state, which stays
    // in place when a context rule takes the state back, or its states' texts
    // composed. Only composeEntry makes it.
    const KeyText& text() const { return composed ? composedText : states[0].text; }
    const CKeyManagerState& newestState() const { return states[stateCount - 1]; }

    char key = kFillerKey;
    uint8_t stateCount = 0;  // states in use, oldest first
    // While a newer key's context rule has taken this entry's states back
    // (stateCount 0), how many of them stay where they are: nothing writes
    // an older entry's states, so undoing that key only counts them again.
    uint8_t savedCount = 0;
    // The older entries (bit k for entry k) whose states the context rule
    // fired on this key took back; undoing the key gives them back. Bit 0
    // (kMatchedUnderOlderRules) marks a key typed before the rules changed.
    uint8_t takenBack = 0;
    static constexpr uint8_t kMatchedUnderOlderRules = 1;
    int16_t backspaces = 0;
    int16_t contextSpan = -1;
    // A context rule fired on the key (contextSpan 0 or more) that kept the
    // key's first match: as its first state, or set aside in states[1] when
    // the rule typed another key in its place. That match and the chain's
    // four states before it then, with the chain's keys, let a later rule
    // that takes the key back and replays it copy the match instead of
    // walking the entries for the chain and matching the key again.
    // Written by every context rule, so that a fresh entry needs no value.
    uint8_t firstMatchAt = kNoFirstMatch;
    static constexpr uint8_t kNoFirstMatch = 0xFF;
    uint32_t firstMatchChainKeys = 0;
    std::array<const CKeyManagerState*, kMaxCandidateKeys> chainBeforeFirstMatch{};
    bool composed = false;  // more than one state, or none
    KeyText composedText;
    std::array<CKeyManagerState, kStatesPerEntry> states;

  private:
    void assignFields(char newKey) {
        key = newKey;
        stateCount = 1;
        savedCount = 0;
        composed = false;
        backspaces = 0;
        contextSpan = -1;
        takenBack = 0;
    }
};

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
    // Inline: the key path calls it for every key.
    // Gives the new entry, whose one state is the key's, to be matched: only
    // its key and text are set.
    CKeyEntry& appendKey(char key) {
        // The oldest entry's slot becomes the newest entry.
        newest_ = (newest_ + kRememberedKeys - 1) % kRememberedKeys;
        CKeyEntry& fresh = entry(0);
        fresh.assignKey(key);
        pushFront(fresh.states[0]);
        chainKeys_ = (chainKeys_ << 8) | historyByte(key);
        entryKeys_ = (entryKeys_ << 8) | historyByte(key);
        return fresh;
    }
    // The four newest keys of the chain and of the entries, newest in the low
    // byte, as RuleTable::packKey packs keys: masking gives every candidate.
    uint32_t chainKeys() const { return chainKeys_; }
    uint32_t entryKeys() const { return entryKeys_; }
    // The newest entry's text and what it deletes, from its states (the key
    // path composes a key's one first state itself). Two states, which most
    // context rules leave, are composed inline.
    void composeEntry(CKeyEntry& newest) {
        if (newest.stateCount == 2) return composeTwoStates(newest);
        if (newest.stateCount != 1) return composeStates(newest);
        newest.composed = false;  // the one state's text is the entry's
        newest.backspaces = newest.states[0].backspaces;
    }
    void rebuildChain();
    // Inline: a context rule replays a key or two.
    // Gives the key's new state in the newest entry, which the caller holds,
    // to be matched.
    CKeyManagerState& replayKey(CKeyEntry& newest, char key) {
        if (newest.stateCount == kStatesPerEntry) return replayKeyOverflowing(key);
        CKeyManagerState& state = newest.states[newest.stateCount++];
        state.beginReplayed(key);
        pushFront(state);
        chainKeys_ = (chainKeys_ << 8) | historyByte(key);
        return state;
    }
    // A context rule that takes back just the newest key's one state and
    // types one key instead: the state is begun anew in place, on the chain the
    // typed key was matched on, which is what taking it back and replaying
    // the key makes. Gives null when the chain no longer allows it (its
    // deepest state lies in the slot the typed key took over).
    // The key's first match is set aside first, as keepFirstMatch keeps it.
    CKeyManagerState* retypeNewest(CKeyEntry& newest, char key) {
        if (newest.stateCount != 1 || chain_[0] != newest.states.data() ||
            holdsState(newest, chain_[kChainReach - 1]))
            return nullptr;
        newest.states[1] = newest.states[0];
        keepFirstMatch(newest, 1);
        newest.states[0].beginReplayed(key);
        chainKeys_ = (chainKeys_ & ~0xFFu) | historyByte(key);
        return &newest.states[0];
    }
    // A context rule on the newest key, right after its first match, keeps
    // that match (in states[at]) and the chain it was made on.
    void keepFirstMatch(CKeyEntry& newest, uint8_t at) {
        newest.firstMatchAt = at;
        newest.firstMatchChainKeys = chainKeys_;
        for (size_t position = 0; position < kMaxCandidateKeys; ++position)
            newest.chainBeforeFirstMatch[position] = chain_[position + 1];
    }
    // takeBack(2) and replayFirstMatch(1, key), when the key before kept its
    // first match: the chain is the one kept with it, which is what walking
    // the older entries gives when none of the chain's states lies in the
    // two newest entries' slots (where it would no longer be theirs). False,
    // with nothing changed, in any other case.
    bool takeBackToFirstMatch(CKeyEntry& newest, char key) {
        CKeyEntry& older = entry(1);
        if (older.contextSpan < 0 || older.firstMatchAt == CKeyEntry::kNoFirstMatch ||
            older.stateCount == 0)
            return false;
        const CKeyManagerState& first = older.states[older.firstMatchAt];
        if (!replaysAsFirstMatched(older, first, key)) return false;
        for (const CKeyManagerState* state : older.chainBeforeFirstMatch)
            if (holdsState(newest, state) || holdsState(older, state)) return false;
        older.savedCount = older.stateCount;
        older.stateCount = 0;
        newest.takenBack = uint8_t(newest.takenBack | (1u << 1));
        newest.states[0] = first;
        newest.stateCount = 1;
        chain_[0] = newest.states.data();
        for (size_t position = 0; position < kMaxCandidateKeys; ++position)
            chain_[position + 1] = older.chainBeforeFirstMatch[position];
        chainKeys_ = older.firstMatchChainKeys;
        return true;
    }
    // A context rule on the newest key takes back its states and those of the
    // entries from 1 to count - 1 (those that still have states of their own);
    // the chain then starts with the states of the entries older than these.
    void takeBack(size_t count);
    // After takeBack: replays the key as the taken-back entry at `position`
    // first matched it, by copying its first state, when the replay continues
    // the chain that state was matched on. That holds when the entry took back
    // no older entries, its first state came from a rule, and the caller
    // replays taken-back entries from the oldest, each of them one state deep.
    // Gives whether that state was the entry's only one, so that the next
    // entry's can follow.
    bool replayFirstMatch(size_t position, char key, bool& onlyState) {
        CKeyEntry& newest = entry(0);
        const CKeyEntry& older = entry(position);
        const CKeyManagerState& first = older.states[0];
        if (!(newest.takenBack & (1u << position)) || !replaysAsFirstMatched(older, first, key))
            return false;
        CKeyManagerState& state = newest.states[newest.stateCount++];
        state = first;
        pushFront(state);
        chainKeys_ = (chainKeys_ << 8) | historyByte(key);
        onlyState = older.savedCount == 1;
        return true;
    }
    // The rules changed under the remembered keys: none of their states is replayed.
    void forgetMatches() {
        for (CKeyEntry& each : entries_) each.takenBack |= CKeyEntry::kMatchedUnderOlderRules;
    }
    EditResult smartBackspace();

    // Entry 0 is the newest; there are always kRememberedKeys of them.
    CKeyEntry& entry(size_t position) { return entries_[(newest_ + position) % kRememberedKeys]; }
    const CKeyEntry& entry(size_t position) const {
        return entries_[(newest_ + position) % kRememberedKeys];
    }

    // The chain of states, newest first: the entries' states and then
    // fillers, as far as rule matching reads (positions below kChainReach).
    const CKeyManagerState& state(size_t position) const { return *chain_[position]; }

  private:
    // A key that no rule key can hold (0 would read as a shorter key) becomes
    // a byte that matches nothing.
    static uint32_t historyByte(char key) {
        const auto byte = static_cast<unsigned char>(key);
        return byte == 0 ? 0xFF : byte;
    }
    // Whether replaying the key of a taken-back entry, on the chain its first
    // match was made on, makes that match again: the entry took back no older
    // entries, the rules have not changed since, and a rule made the match.
    static bool replaysAsFirstMatched(const CKeyEntry& older, const CKeyManagerState& first,
                                      char key) {
        return older.takenBack == 0 && first.key == key && first.absorbedKeys >= 0;
    }
    static void composeStates(CKeyEntry& newest);
    static void composeTwoStates(CKeyEntry& newest) {
        newest.composed = true;
        newest.backspaces = newest.states[0].backspaces;
        composeState(newest.states[0].text, newest.states[1], newest.composedText,
                     newest.backspaces);
    }
    // One more state after the text composed so far (`before`), written to
    // `composed`, which may be `before` itself: the state deletes from that
    // text first, and what it deletes beyond it adds to the deletions. A state
    // that deletes all of it (a chillu in place of its consonant) leaves its
    // own text, and that text is not copied first.
    static void composeState(const KeyText& before, const CKeyManagerState& state,
                             KeyText& composed, int16_t& backspaces) {
        const int16_t length = length16(before);
        if (length <= state.backspaces) {
            backspaces = int16_t(backspaces + state.backspaces - length);
            composed = state.text;
        } else {
            if (&composed != &before) composed = before;
            composed.resize(size_t(length - state.backspaces));
            composed += state.text;
        }
    }
    void pushFront(const CKeyManagerState& state) {
        for (size_t position = kChainReach - 1; position > 0; --position)
            chain_[position] = chain_[position - 1];
        chain_[0] = &state;
    }
    void recomputeHistories();
    // The chain from the entries at firstEntry and older, when the newer ones
    // hold no states: their keys, and so the entries' history, stay.
    void chainFrom(size_t firstEntry);
    void setChainKeys();  // from the chain's four newest states
    void popChainFront();
    // One unsigned comparison: a state below the entry's wraps to a large offset.
    static bool holdsState(const CKeyEntry& entry, const CKeyManagerState* state) {
        return reinterpret_cast<uintptr_t>(state) -
                   reinterpret_cast<uintptr_t>(entry.states.data()) <
               sizeof(entry.states);
    }
    CKeyManagerState& replayKeyOverflowing(char key);
    void restoreOlderText(const CKeyEntry& undone, EditResult& result) const;

    bool cleared_ = false;
    // A ring of entries: a new key reuses the oldest entry's storage.
    std::array<CKeyEntry, kRememberedKeys> entries_;
    size_t newest_ = 0;
    std::array<const CKeyManagerState*, kChainReach> chain_{};
    CKeyManagerState chainFiller_;
    uint32_t chainKeys_ = 0;
    uint32_t entryKeys_ = 0;
};

}  // namespace talvorn
