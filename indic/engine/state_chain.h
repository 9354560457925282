// The chain of key states that rule matching reads, newest first. A ring, so
// that a new key at the front and the oldest leaving at the back move nothing.
#pragma once

#include <vector>

#include "key_state.h"

namespace talvorn {

class StateChain {
  public:
    size_t size() const { return size_; }
    StateRef& operator[](size_t position) { return ring_[(head_ + position) & mask()]; }
    const StateRef& operator[](size_t position) const { return ring_[(head_ + position) & mask()]; }
    StateRef& front() { return (*this)[0]; }
    StateRef& back() { return (*this)[size_ - 1]; }

    void clear() {
        for (size_t i = 0; i < size_; ++i) (*this)[i].reset();
        head_ = size_ = 0;
    }
    void pushBack(StateRef state) {
        makeRoom();
        (*this)[size_++] = std::move(state);
    }
    void pushFront(StateRef state) {
        makeRoom();
        head_ = (head_ + ring_.size() - 1) & mask();
        ++size_;
        front() = std::move(state);
    }
    // Puts a state at a position up to size(); a state already there stays untouched.
    void place(size_t position, const StateRef& state) {
        if (position == size_) {
            pushBack(state);
        } else if ((*this)[position].get() != state.get()) {
            (*this)[position] = state;
        }
    }
    void truncate(size_t length) {
        while (size_ > length) popBack();
    }
    void popBack() {
        back().reset();
        --size_;
    }

  private:
    size_t mask() const { return ring_.size() - 1; }
    void makeRoom() {
        if (size_ < ring_.size()) return;
        std::vector<StateRef> larger(ring_.size() * 2);
        for (size_t i = 0; i < size_; ++i) larger[i] = std::move((*this)[i]);
        ring_.swap(larger);
        head_ = 0;
    }

    std::vector<StateRef> ring_ = std::vector<StateRef>(32);
    size_t head_ = 0;
    size_t size_ = 0;
};

}  // namespace talvorn
