// What a key press means to the input method, from its X key symbol, the
// character it types and the modifiers held.
#pragma once

#include <cstdint>

namespace talvorn::desktop {

enum class KeyKind {
    Modifier,   // Shift, Ctrl, Alt, Super, the lock keys: they arrive on their own and change
                // nothing
    Chord,      // a key with Ctrl, Alt or Super held: the application's shortcut
    Character,  // a printable ASCII character: the keyboard types it
    Backspace,  // the keyboard may undo its last key
    Other,      // Enter, Tab, Escape, cursor keys, function keys, other characters: the word ends
};

struct KeyPress {
    uint32_t keyval = 0;     // X key symbol
    uint32_t character = 0;  // the character it types, 0 for none
    bool ctrl = false;
    bool alt = false;
    bool super = false;
};

KeyKind classifyKey(const KeyPress& key);

}  // namespace talvorn::desktop
