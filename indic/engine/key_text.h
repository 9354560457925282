// The text a key state, a key entry or an edit puts on the screen. Rule outputs are a
// few units, so the text lies in the object itself and is copied as one
// fixed block; a longer text, which only an unusual rule set makes, moves
// into a string of its own. std::u16string with room reserved costs a
// pointer hop and a library copy for every one of the four texts a key
// touches, and returning an edit of more than seven units allocated.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace talvorn {

class KeyText {
  public:
    static constexpr size_t kInPlaceUnits = 24;

    KeyText() = default;
    KeyText(std::u16string_view text) { assign(text); }
    KeyText(const KeyText& other) { *this = other; }
    KeyText& operator=(const KeyText& other) {
        if (this == &other) return *this;
        if (other.size_ <= kInPlaceUnits) {
            std::memcpy(units_, other.units_, sizeof units_);  // one fixed block: no library call
            size_ = other.size_;
        } else {
            assign(other.view());
        }
        return *this;
    }
    KeyText& operator=(std::u16string_view text) {
        assign(text);
        return *this;
    }

    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const char16_t* data() const { return size_ <= kInPlaceUnits ? units_ : longer_.data(); }
    std::u16string_view view() const { return {data(), size_}; }
    operator std::u16string_view() const { return view(); }
    operator std::u16string() const { return std::u16string(view()); }
    const char16_t* begin() const { return data(); }
    const char16_t* end() const { return data() + size_; }
    char16_t operator[](size_t index) const { return data()[index]; }

    void clear() { size_ = 0; }
    void assign(std::u16string_view text) {
        clear();
        append(text);
    }
    // Units from any range of 16-bit values.
    template <typename Iterator>
    void assign(Iterator first, Iterator last) {
        clear();
        for (; first != last; ++first) {
            const char16_t unit = char16_t(*first);
            append({&unit, 1});
        }
    }
    KeyText& operator+=(std::u16string_view text) {
        append(text);
        return *this;
    }
    // Inlined: called as a function it cost a fifth more per append than the copy itself.
    [[gnu::always_inline]] void append(std::u16string_view text) {
        const size_t total = size_ + text.size();
        if (total > kInPlaceUnits) return appendBeyondPlace(text);
        char16_t* to = units_ + size_;
        for (char16_t unit : text) *to++ = unit;
        size_ = total;
    }
    // Keeps the first `length` units.
    void resize(size_t length) {
        length = std::min(length, size_);
        if (size_ > kInPlaceUnits && length <= kInPlaceUnits)
            std::copy_n(longer_.data(), length, units_);
        size_ = length;
    }
    void swap(KeyText& other) {
        KeyText held = other;
        other = *this;
        *this = held;
    }

    friend bool operator==(const KeyText& text, std::u16string_view other) {
        return text.view() == other;
    }

  private:
    void appendBeyondPlace(std::u16string_view text) {
        if (size_ <= kInPlaceUnits)
            longer_.assign(units_, size_);
        else
            longer_.resize(size_);
        longer_.append(text);
        size_ = longer_.size();
    }

    size_t size_ = 0;
    char16_t units_[kInPlaceUnits] = {};
    std::u16string longer_;  // the whole text while it is longer than kInPlaceUnits
};

}  // namespace talvorn
