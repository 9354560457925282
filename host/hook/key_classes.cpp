/*
 * Sorts virtual-key codes by fixed inclusive ranges; a code outside them all, such as Shift
 * (0x10), is Ignored and so does not end the word.
 */
#include "key_classes.h"

namespace talvorn {

namespace {

bool within(uint32_t key, uint32_t first, uint32_t last) {
    return key >= first && key <= last;
}

}  // namespace

KeyClass classifyKey(uint32_t virtualKey) {
    if (within(virtualKey, 0x21, 0x28) || virtualKey == 0x2E) return KeyClass::Navigation;
    if (within(virtualKey, 0x70, 0x7B)) return KeyClass::FunctionKey;
    // The range from 0x30 ends at Z (0x5A), just before the left Windows key (0x5B).
    if (within(virtualKey, 0x08, 0x0D) || virtualKey == 0x20 || within(virtualKey, 0x30, 0x5A) ||
        within(virtualKey, 0x60, 0x6F) || virtualKey == 0x92 || within(virtualKey, 0xBA, 0xE2)) {
        return KeyClass::Character;
    }
    return KeyClass::Ignored;
}

}  // namespace talvorn
