// What the fuzz targets share: a broken invariant prints what broke and aborts, which
// libFuzzer reports as a crash and keeps the input; and a check that a text is well-formed
// UTF-16.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace talvorn::fuzz {

[[noreturn]] inline void broken(const char* what) {
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::fflush(stderr);
    std::abort();
}

inline void check(bool holds, const char* what) {
    if (!holds) broken(what);
}

// Every high surrogate is followed by a low one and every low one follows a high one.
inline bool isValidUtf16(std::u16string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        if (unit >= 0xDC00 && unit <= 0xDFFF) return false;
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            if (i + 1 == text.size() || text[i + 1] < 0xDC00 || text[i + 1] > 0xDFFF) return false;
            ++i;
        }
    }
    return true;
}

}  // namespace talvorn::fuzz
