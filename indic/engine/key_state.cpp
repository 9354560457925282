#include "key_state.h"

namespace talvorn {

StateRef StatePool::make(char key, TextView text) {
    CKeyManagerState* state;
    if (free_.empty()) {
        storage_.push_back(std::make_unique<CKeyManagerState>());
        state = storage_.back().get();
        state->pool = this;
        state->text.reserve(kStateTextCapacity);  // reused for every later key
    } else {
        state = free_.back();
        free_.pop_back();
    }
    state->key = key;
    state->text.assign(text);
    state->backspaces = state->kind = state->category = 0;
    state->syllableCount = state->clusterSize = 0;
    state->absorbedKeys = -1;
    state->references = 1;
    return StateRef(state);
}

void StatePool::recycle(CKeyManagerState* state) {
    if (closing_) return;
    state->previous.reset();  // may recycle the states before it; make() sets the rest
    free_.push_back(state);
}

StatePool::~StatePool() {
    // Every state dies with the pool; links between them need no unwinding.
    closing_ = true;
    storage_.clear();
}

}  // namespace talvorn
