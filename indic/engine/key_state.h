// Key states and their shared ownership. A state lives as long as an entry
// list, the chain or a later state's `previous` refers to it. The engine is
// single-threaded, so the count is a plain integer, and freed states are
// kept for reuse: typing allocates nothing once the buffer has warmed up.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "rule_store.h"

namespace talvorn {

struct CKeyManagerState;
class StatePool;

class StateRef {
  public:
    StateRef() = default;
    StateRef(std::nullptr_t) {}
    StateRef(const StateRef& other) : state_(other.state_) { retain(); }
    StateRef(StateRef&& other) noexcept : state_(std::exchange(other.state_, nullptr)) {}
    StateRef& operator=(StateRef other) noexcept {
        std::swap(state_, other.state_);
        return *this;
    }
    ~StateRef() { release(); }

    void reset() { StateRef().swap(*this); }
    void swap(StateRef& other) noexcept { std::swap(state_, other.state_); }
    CKeyManagerState* get() const { return state_; }
    CKeyManagerState* operator->() const { return state_; }
    CKeyManagerState& operator*() const { return *state_; }
    explicit operator bool() const { return state_ != nullptr; }
    friend bool operator==(const StateRef& ref, std::nullptr_t) { return ref.state_ == nullptr; }

  private:
    friend class StatePool;
    explicit StateRef(CKeyManagerState* adopted) : state_(adopted) {}
    inline void retain();
    inline void release();

    CKeyManagerState* state_ = nullptr;
};

struct CKeyManagerState {
    char key = 0;
    Text text;
    int16_t backspaces = 0;
    int16_t kind = 0;
    int16_t category = 0;
    int16_t syllableCount = 0;
    int16_t clusterSize = 0;
    int16_t absorbedKeys = -1;
    StateRef previous;

  private:
    friend class StateRef;
    friend class StatePool;
    int32_t references = 0;
    StatePool* pool = nullptr;
};

class StatePool {
  public:
    // Room every state's text gets once: more than any rule's output with its viramas.
    static constexpr size_t kStateTextCapacity = 16;

    StatePool() = default;
    StatePool(const StatePool&) = delete;
    StatePool& operator=(const StatePool&) = delete;
    ~StatePool();

    // A new state: the given key and text, everything else as for a state no rule produced.
    StateRef make(char key, TextView text);

  private:
    friend class StateRef;
    void recycle(CKeyManagerState* state);

    std::vector<std::unique_ptr<CKeyManagerState>> storage_;
    std::vector<CKeyManagerState*> free_;
    bool closing_ = false;
};

inline void StateRef::retain() {
    if (state_) ++state_->references;
}

inline void StateRef::release() {
    if (state_ && --state_->references == 0) state_->pool->recycle(state_);
    state_ = nullptr;
}

}  // namespace talvorn
