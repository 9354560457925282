// Process names as the hook's application tables hold them: the file name of the program,
// compared without regard to ASCII case, as Windows compares file names.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace talvorn {

// Room for a program's file name (MAX_PATH).
inline constexpr std::size_t kProcessNameUnits = 260;

inline bool sameProcessName(std::u16string_view a, std::u16string_view b) {
    const auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; };
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [&](char16_t x, char16_t y) { return lower(x) == lower(y); });
}

}  // namespace talvorn
