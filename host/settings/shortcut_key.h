// One shortcut of the host: Ctrl and Alt flags plus a function key or a character.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace talvorn {

struct ShortcutKey {
    bool ctrl = false;
    bool alt = false;
    int32_t key = -1;    // virtual-key code (F1 to F12 are 112 to 123), or a character code
    bool isChar = true;  // key holds a character; letters are kept in lower case

    // The cleared value matches no key press.
    void clear();
    // Stores the four values; an upper-case letter character is stored in lower case.
    void set(bool withCtrl, bool withAlt, int32_t keyCode, bool keyIsChar);
    bool equals(const ShortcutKey& other) const;
    void copyFrom(const ShortcutKey& other);

    // "F1" to "F12" for a function key, otherwise the character (letters in upper case).
    // A key that is no UTF-16 unit (the cleared value) gives an empty text.
    std::u16string keyText() const;
    // "Ctrl+" and "Alt+" as needed, then keyText(): "Ctrl+F7", "F9", "Ctrl+Alt+Q".
    std::u16string displayText() const;
    // The value as written to the configuration file: "1"/"0" for Ctrl, "1"/"0" for Alt,
    // then keyText() in 8-bit text.
    std::string fileValue() const;
    // Reads a value of the configuration file ("10F7", "10Q"); a value shorter than three
    // characters leaves the shortcut unchanged.
    void parse(std::string_view value);
};

}  // namespace talvorn
