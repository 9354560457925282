// How the hook treats a key, by virtual-key code.
#pragma once

#include <cstdint>

namespace talvorn {

enum class KeyClass {
    Ignored,      // passes untouched, no reset
    Navigation,   // Page Up to Down arrow, Delete: reset the keyboard, pass on
    FunctionKey,  // F1 to F12: shortcut check only
    Character,    // translated, shortcut check, then processed
};

KeyClass classifyKey(uint32_t virtualKey);

}  // namespace talvorn
