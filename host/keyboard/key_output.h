// The record through which a keyboard answers one typed character.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

namespace talvorn {

inline constexpr std::size_t kKeyOutputUnits = 12;
inline constexpr std::size_t kKeyOutputHeaderUnits = 3;
inline constexpr std::size_t kMaxEditCharacters = kKeyOutputUnits - kKeyOutputHeaderUnits;  // 9

// Units: handled, backspaces, length, then the characters (UTF-16 units).
// The accessors never read past the record: the length is clamped to nine.
struct KeyOutput {
    std::array<uint16_t, kKeyOutputUnits> units{};

    void clear() { units[0] = units[1] = units[2] = 0; }
    bool handled() const { return units[0] == 1; }
    uint16_t backspaces() const { return units[1]; }
    std::size_t length() const { return std::min<std::size_t>(units[2], kMaxEditCharacters); }
    uint16_t character(std::size_t index) const { return units[kKeyOutputHeaderUnits + index]; }
    uint16_t* data() { return units.data(); }
};

}  // namespace talvorn
