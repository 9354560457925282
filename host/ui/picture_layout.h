// Where the keyboard pictures draw their keys, in pixels of the picture. The pictures are
// drawn with these values (tools/assets/keyboard_picture.py reads this file: keep one value a
// line, in the form below), and the keyboard window finds the key under a click with them.
#pragma once

#include <string_view>

namespace talvorn {

inline constexpr int kPictureMargin = 14;
inline constexpr int kPictureKeySize = 56;
inline constexpr int kPictureKeyGap = 4;
inline constexpr int kPictureTitleHeight = 40;

// One row of keys: what each key types alone and with Shift, and how far the row is indented,
// in quarters of a key with its gap.
struct PictureKeyRow {
    std::u16string_view plain;
    std::u16string_view shifted;
    int indentQuarters;
};

inline constexpr PictureKeyRow kPictureKeyRows[] = {
    {u"`1234567890-=", u"~!@#$%^&*()_+", 0},
    {u"qwertyuiop[]\\", u"QWERTYUIOP{}|", 2},
    {u"asdfghjkl;'", u"ASDFGHJKL:\"", 3},
    {u"zxcvbnm,./", u"ZXCVBNM<>?", 5},
};

}  // namespace talvorn
