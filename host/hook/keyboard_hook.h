// The decisions of the low-level keyboard hook: which key presses reset the keyboard, which
// are translated, which fire a shortcut, what is injected and when the press is swallowed.
#pragma once

#include <cstddef>
#include <cstdint>

#include "hook_platform.h"
#include "ime_keyboard.h"
#include "key_output.h"
#include "keyboard_manager.h"
#include "talvorn_ime_settings.h"

namespace talvorn {

// One call of the hook procedure, as plain values.
struct HookEvent {
    int code = 0;          // nCode
    uint32_t message = 0;  // wParam: WM_KEYDOWN, WM_SYSKEYDOWN, ...
    uint32_t virtualKey = 0;
    uint32_t scanCode = 0;
    uint32_t flags = 0;  // LLKHF_INJECTED 0x10, LLKHF_ALTDOWN 0x20
};

inline constexpr uint32_t kWmKeyDown = 0x0100;
inline constexpr uint32_t kWmSysKeyDown = 0x0104;
inline constexpr uint32_t kFlagInjected = 0x10;
inline constexpr uint32_t kFlagAltDown = 0x20;

// The longest edit: its Backspace pairs, then its character pairs.
inline constexpr std::size_t kMaxEditEvents = 2 * (kMaxEditBackspaces + kMaxEditCharacters);

// Switches to the last selected language (the toggle shortcut). Runs inside the hook, so it
// must be quick and must not wait for the user.
class LanguageToggle {
  public:
    virtual ~LanguageToggle() = default;
    virtual void toggleLanguage() = 0;
};

enum class HookVerdict { Pass, Swallow };

class KeyboardHook {
  public:
    KeyboardHook(HookPlatform& platform, KeyboardManager& keyboards,
                 const TalvornIMESettings& settings, LanguageToggle& toggle);

    // Swallow: the hook procedure returns 1; Pass: it calls CallNextHookEx.
    HookVerdict onKeyEvent(const HookEvent& event) noexcept;

  private:
    struct Modifiers {
        bool ctrl = false;
        bool alt = false;
    };

    void noteForegroundWindow();
    // Translates with Ctrl and Alt removed, then runs a shortcut or processes the characters.
    HookVerdict handleCharacterKey(const HookEvent& event, KeyStateArray& state,
                                   Modifiers modifiers);
    // Runs the first shortcut the press matches; false when none does.
    bool runShortcut(const ShortcutKey& press, HookVerdict& verdict);
    HookVerdict processCharacters(const char16_t* characters, std::size_t count,
                                  Modifiers modifiers);
    void inject(const KeyOutput& output);

    HookPlatform& platform_;
    KeyboardManager& keyboards_;
    const TalvornIMESettings& settings_;
    LanguageToggle& toggle_;
    WindowId lastForeground_ = 0;
};

}  // namespace talvorn
