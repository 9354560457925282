// The decisions of the low-level keyboard hook: which key presses reset the keyboard, which
// are translated, which fire a shortcut, what is injected and when the press is swallowed.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "hook_platform.h"
#include "ime_keyboard.h"
#include "injected_text.h"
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
    uint32_t flags = 0;            // LLKHF_INJECTED 0x10, LLKHF_ALTDOWN 0x20
    std::uintptr_t extraInfo = 0;  // dwExtraInfo: kInjectedEventTag on the host's own events
};

inline constexpr uint32_t kWmKeyDown = 0x0100;
inline constexpr uint32_t kWmSysKeyDown = 0x0104;
inline constexpr uint32_t kFlagInjected = 0x10;
inline constexpr uint32_t kFlagAltDown = 0x20;

// The character typed and deleted again before an edit in an application that completes
// inline: it replaces a selected completion, so that the Backspaces reach the letters.
inline constexpr char16_t kThrowawayCharacter = 0x200B;

// The longest edit as pairs of events: the throwaway character, the Backspaces (one more for
// the throwaway character), a cluster's part typed again and the keyboard's characters.
inline constexpr std::size_t kMaxEditEvents =
    2 * (1 + kMaxEditBackspaces + 1 + kInjectedTextUnits + kMaxEditCharacters);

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
    // A mouse button went down over a top-level window: the caret may have moved, a new word
    // begins. A click on the on-screen keyboard moves no caret.
    void onMouseButton(WindowId clicked = 0) noexcept;
    // The host's keyboard window, whose clicks type keys; 0 while it is closed.
    void setOnScreenKeyboard(WindowId window) noexcept { onScreenKeyboard_ = window; }
    // A key of the on-screen keyboard typed this character: it goes through the current
    // keyboard as a typed key does, and reaches the application itself when not handled.
    void typeOnScreenKey(char16_t character) noexcept;

  private:
    struct Modifiers {
        bool ctrl = false;
        bool alt = false;
    };

    // Starts a new word: the keyboard forgets its keys, the host what it typed.
    void resetWord();
    // A new word when the foreground window or its focused control changed.
    void noteTarget();
    void readApplicationProfile(WindowId window);
    // Translates with Ctrl and Alt removed, then runs a shortcut or processes the characters.
    HookVerdict handleCharacterKey(const HookEvent& event, KeyStateArray& state,
                                   Modifiers modifiers);
    // Runs the first shortcut the press matches; false when none does.
    bool runShortcut(const ShortcutKey& press, HookVerdict& verdict);
    HookVerdict processCharacters(const char16_t* characters, std::size_t count,
                                  Modifiers modifiers);
    enum class Injection {
        Typed,
        Unsafe,   // a Backspace would reach into text the host does not know: nothing sent
        Refused,  // the system did not take all of the events
    };
    // Types the keyboard's edit.
    Injection inject(const KeyOutput& output);
    // Characters that reached the application unchanged.
    void notePassedCharacters(const char16_t* characters, std::size_t count, Modifiers modifiers);
    // The target refused the injected keys: a new word, and a notice once per window.
    void injectionRefused();

    HookPlatform& platform_;
    KeyboardManager& keyboards_;
    const TalvornIMESettings& settings_;
    LanguageToggle& toggle_;
    WindowId lastForeground_ = 0;
    WindowId lastFocus_ = 0;
    WindowId onScreenKeyboard_ = 0;
    DeletionGranularity granularity_ = DeletionGranularity::Character;
    bool completesInline_ = false;
    InjectedText injected_;
    // Windows already told that they refuse injected keys, the latest last.
    std::array<WindowId, 8> refusingWindows_{};
    std::size_t nextRefusingWindow_ = 0;
};

}  // namespace talvorn
