/*
 * Hands out pooled key states, taking one from the free list before allocating another.
 */
#include "key_state.h"

namespace talvorn {

StateRef StatePool::make(char key, TextView text) {
    CKeyManagerState* state;
    if (free_.empty()) {
        storage_.push_back(std::make_unique<CKeyManagerState>());
        state = storage_.back().get();
        free_.reserve(storage_.capacity());  // so that giving states back never allocates
    } else {
        // Taken from the back, so the state listed last goes out first.
        state = free_.back();
        free_.pop_back();
    }
    state->inUse = true;
    renew(StateRef(state), key, text);
    return StateRef(state);
}

}  // namespace talvorn
