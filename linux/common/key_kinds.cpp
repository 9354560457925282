#include "key_kinds.h"

namespace talvorn::desktop {

namespace {

// clang-format off
constexpr uint32_t kBackSpace      = 0xff08;
constexpr uint32_t kModeSwitch     = 0xff7e;
constexpr uint32_t kNumLock        = 0xff7f;
constexpr uint32_t kFirstModifier  = 0xffe1;  // Shift_L
constexpr uint32_t kLastModifier   = 0xffee;  // Hyper_R (Shift, Control, Caps and Shift Lock, Meta, Alt, Super, Hyper)
constexpr uint32_t kFirstIsoLock   = 0xfe01;  // ISO_Lock
constexpr uint32_t kLastIsoLock    = 0xfe0f;  // ISO_Level5_Lock (the level shifts and latches)
// clang-format on

bool isModifierKey(uint32_t keyval) {
    return (keyval >= kFirstModifier && keyval <= kLastModifier) ||
           (keyval >= kFirstIsoLock && keyval <= kLastIsoLock) || keyval == kModeSwitch ||
           keyval == kNumLock;
}

}  // namespace

KeyKind classifyKey(const KeyPress& key) {
    if (isModifierKey(key.keyval)) return KeyKind::Modifier;
    if (key.ctrl || key.alt || key.super) return KeyKind::Chord;
    if (key.keyval == kBackSpace) return KeyKind::Backspace;
    if (key.character >= 32 && key.character <= 126) return KeyKind::Character;
    return KeyKind::Other;
}

}  // namespace talvorn::desktop
