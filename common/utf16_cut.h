// Cutting UTF-16 text to a number of units without splitting a character: a cut that would
// fall between the two halves of a surrogate pair falls before the pair. The keyboard's
// edits, the tray menu and the tray tip cut their texts with it.
#pragma once

#include <cstddef>
#include <string_view>

namespace talvorn {

constexpr bool isHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

// How many units of `text` are kept when it may hold at most `limit` units.
constexpr std::size_t utf16CutLength(std::u16string_view text, std::size_t limit) {
    const std::u16string_view kept = text.substr(0, limit);
    const bool cut = kept.size() < text.size();
    return cut && !kept.empty() && isHighSurrogate(kept.back()) ? kept.size() - 1 : kept.size();
}

constexpr std::u16string_view cutUtf16(std::u16string_view text, std::size_t limit) {
    return text.substr(0, utf16CutLength(text, limit));
}

}  // namespace talvorn
