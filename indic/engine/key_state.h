// Key states and where they live. Every state has exactly one owner (an
// entry's `states` or `savedStates`, or the chain's fillers), which gives it
// back to the pool when it lets go; the chain and `previous` only point at
// states. Counting references cost ten updates a key (about a fifth of the
// key path in the benchmark), and freed states are kept for reuse, so typing
// allocates nothing once the buffer has warmed up.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "key_text.h"
#include "rule_store.h"

namespace talvorn {

struct CKeyManagerState;

// A state that someone else owns.
class StateRef {
  public:
    StateRef() = default;
    StateRef(std::nullptr_t) {}
    explicit StateRef(CKeyManagerState* state) : state_(state) {}

    void reset() { state_ = nullptr; }
    CKeyManagerState* get() const { return state_; }
    CKeyManagerState* operator->() const { return state_; }
    CKeyManagerState& operator*() const { return *state_; }
    explicit operator bool() const { return state_ != nullptr; }
    friend bool operator==(const StateRef& ref, std::nullptr_t) { return ref.state_ == nullptr; }

  private:
    CKeyManagerState* state_ = nullptr;
};

struct CKeyManagerState {
    char key = 0;
    KeyText text;
    int16_t backspaces = 0;
    int16_t kind = 0;
    int16_t category = 0;
    int16_t syllableCount = 0;
    int16_t clusterSize = 0;
    int16_t absorbedKeys = -1;
    StateRef previous;

  private:
    friend class StatePool;
    bool inUse = false;
};

class StatePool {
  public:
    StatePool() = default;
    StatePool(const StatePool&) = delete;
    StatePool& operator=(const StatePool&) = delete;

    // A new state: the given key and text, everything else as for a state no rule produced.
    StateRef make(char key, TextView text);
    // The same for a state its owner keeps.
    static void renew(StateRef state, char key, TextView text) {
        CKeyManagerState& renewed = *state;
        renewed.key = key;
        renewed.text.assign(text);
        renewed.backspaces = renewed.kind = renewed.category = 0;
        renewed.syllableCount = renewed.clusterSize = 0;
        renewed.absorbedKeys = -1;
        renewed.previous.reset();
    }
    // The owner lets go of the state; giving back one that is already free does nothing.
    void release(StateRef state) {
        CKeyManagerState* freed = state.get();
        if (!freed || !freed->inUse) return;
        freed->inUse = false;
        free_.push_back(freed);
    }
    // Inlined for the empty lists most keys give back.
    template <typename List>
    [[gnu::always_inline]] void releaseAll(List& states) {
        if (states.empty()) return;
        for (const StateRef& state : states) release(state);
        states.clear();
    }

  private:
    std::vector<std::unique_ptr<CKeyManagerState>> storage_;
    std::vector<CKeyManagerState*> free_;
};

}  // namespace talvorn
