// What the keyboard hook needs from the platform, as plain values. The Win32 layer implements
// it over GetKeyboardState, GetForegroundWindow, GetGUIThreadInfo, ToUnicodeEx, SendInput,
// SetForegroundWindow and PostMessageW; tests implement it with a recorder.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "deletion_granularity.h"
#include "menu_commands.h"
#include "process_name.h"

namespace talvorn {

// A window handle as a plain value (an HWND on Windows); 0 is no window.
using WindowId = std::uintptr_t;

// The 256 virtual-key states; bit 0x80 of a byte means the key is down.
using KeyStateArray = std::array<uint8_t, 256>;

// Capacity of the translation buffer.
inline constexpr std::size_t kTranslationUnits = 10;

// One synthetic key event. Backspace events carry virtualKey 8 and character 0; typed
// characters carry virtualKey 0 and one UTF-16 unit (sent as a Unicode key event).
struct KeyEvent {
    uint16_t virtualKey = 0;
    char16_t character = 0;
    bool keyUp = false;

    bool operator==(const KeyEvent&) const = default;
};

// Every event the host injects carries this tag (dwExtraInfo), so that the hook knows its own.
inline constexpr std::uintptr_t kInjectedEventTag = 0x54616C76;  // "Talv"

class HookPlatform {
  public:
    virtual ~HookPlatform() = default;

    // The up-to-date state of all 256 virtual keys (GetKeyState(0), then GetKeyboardState).
    virtual void readKeyState(KeyStateArray& state) = 0;
    virtual WindowId foregroundWindow() = 0;
    // The control with the keyboard focus in that window's thread; 0 when unknown.
    virtual WindowId focusWindow(WindowId foreground) = 0;
    // The file name of the program that owns the window (e.g. "chrome.exe"): the number of
    // units written, 0 when unknown.
    virtual std::size_t processName(WindowId window,
                                    std::span<char16_t, kProcessNameUnits> name) = 0;
    // How much one Backspace deletes in this platform's own text boxes.
    virtual DeletionGranularity platformGranularity() = 0;
    // The characters the key gives in the layout of that window's thread, with this key
    // state, without changing the keyboard state of the system (ToUnicodeEx with flag bit 2):
    // a count > 0 of units written to buffer, 0 for none, negative for a dead key.
    virtual int translate(uint32_t virtualKey, uint32_t scanCode, const KeyStateArray& state,
                          WindowId window, std::span<char16_t, kTranslationUnits> buffer) = 0;
    // Injects all events in one call (one SendInput), each tagged with kInjectedEventTag;
    // returns how many the system took (fewer when the target refuses them).
    virtual std::size_t sendInput(std::span<const KeyEvent> events) = 0;
    virtual void setForegroundWindow(WindowId window) = 0;
    // Posts the command to the main window, which runs it from its message loop, and returns
    // at once: the hook never runs a command itself.
    virtual void postCommand(HostCommand command) = 0;
};

}  // namespace talvorn
