// The text a key state, a key entry or an edit puts on the screen, held in
// the object itself. Rule outputs are a few units and an edit carries at most
// nine (the host's record), so a fixed room of 32 units holds every text the
// rules make; a text that would not fit keeps its first 32 units, which is
// more than any edit can show. Copies move only the units in use, one at a
// time: the key path writes texts unit by unit and reads them back at once,
// and a copy of the whole room would wait for those writes to land (a copy of
// a fixed 48-byte block made composing an entry a tenth of the key path).
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace talvorn {

class KeyText {
  public:
    static constexpr size_t kCapacity = 32;
    static constexpr size_t kBlockUnits = 8;  // copied as one block

    KeyText() = default;
    KeyText(std::u16string_view text) { assign(text); }
    KeyText(const KeyText& other) { copyFrom(other); }
    KeyText& operator=(const KeyText& other) {
        copyFrom(other);
        return *this;
    }
    KeyText& operator=(std::u16string_view text) {
        assign(text);
        return *this;
    }

    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const char16_t* data() const { return units_; }
    std::u16string_view view() const { return {units_, size_}; }
    operator std::u16string_view() const { return view(); }
    operator std::u16string() const { return std::u16string(view()); }
    const char16_t* begin() const { return units_; }
    const char16_t* end() const { return units_ + size_; }
    char16_t operator[](size_t index) const { return units_[index]; }

    void clear() { size_ = 0; }
    void assign(std::u16string_view text) {
        clear();
        append(text);
    }
    void assignUnit(char16_t unit) {
        units_[0] = unit;
        size_ = 1;
    }
    // Units from any range of 16-bit values.
    template <typename Iterator>
    void assign(Iterator first, Iterator last) {
        clear();
        for (; first != last && size_ < kCapacity; ++first) units_[size_++] = char16_t(*first);
    }
    KeyText& operator+=(std::u16string_view text) {
        append(text);
        return *this;
    }
    // Another key text: a short one is copied as one block, its room being
    // readable whatever its length (composing a key's states, a fifth faster).
    KeyText& operator+=(const KeyText& other) {
        if (other.size_ > kBlockUnits || size_ > kCapacity - kBlockUnits) {
            append(other.view());
        } else {
            std::memcpy(units_ + size_, other.units_, kBlockUnits * sizeof(char16_t));
            size_ = uint32_t(size_ + other.size_);
        }
        return *this;
    }
    // The same for a text that lies in storage with kBlockUnits readable units
    // from its start: a rule's output is copied as one block, whatever its
    // length, instead of in a loop that the compiler makes a library call.
    void appendPadded(std::u16string_view text) {
        if (text.size() > kBlockUnits || size_ > kCapacity - kBlockUnits) return append(text);
        std::memcpy(units_ + size_, text.data(), kBlockUnits * sizeof(char16_t));
        size_ = uint32_t(size_ + text.size());
    }
    // The same in place of the text: one block, whatever the length.
    void assignPadded(std::u16string_view text) {
        if (text.size() > kBlockUnits) return assign(text);
        std::memcpy(units_, text.data(), kBlockUnits * sizeof(char16_t));
        size_ = uint32_t(text.size());
    }
    void append(std::u16string_view text) {
        const size_t room = kCapacity - size_;
        const size_t count = text.size() < room ? text.size() : room;
        char16_t* to = units_ + size_;
        for (size_t i = 0; i < count; ++i) to[i] = text[i];
        size_ = uint32_t(size_ + count);
    }
    // Keeps the first `length` units.
    void resize(size_t length) {
        if (length < size_) size_ = uint32_t(length);
    }

    friend bool operator==(const KeyText& text, std::u16string_view other) {
        return text.view() == other;
    }

  private:
    void copyFrom(const KeyText& other) {
        if (other.size_ <= kBlockUnits) {
            std::memcpy(units_, other.units_, kBlockUnits * sizeof(char16_t));
            size_ = other.size_;
            return;
        }
        for (uint32_t i = 0; i < other.size_; ++i) units_[i] = other.units_[i];
        size_ = other.size_;
    }

    uint32_t size_ = 0;
    char16_t units_[kCapacity];  // only the first size_ are in use
};

}  // namespace talvorn
