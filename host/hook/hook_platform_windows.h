// The keyboard hook on Win32: the platform operations of the portable hook and the
// WH_KEYBOARD_LL procedure that feeds it.
#pragma once

#include <windows.h>

#include "hook_platform.h"
#include "keyboard_hook.h"

namespace talvorn {

// Message posted to the main dialog for a HostCommand (in wParam).
inline constexpr UINT kHostCommandMessage = WM_APP + 1;

class Win32HookPlatform : public HookPlatform {
  public:
    // Commands are posted to this window; it can be set once the main dialog exists.
    void setCommandWindow(HWND window) { commandWindow_ = window; }

    void readKeyState(KeyStateArray& state) override;
    WindowId foregroundWindow() override;
    int translate(uint32_t virtualKey, uint32_t scanCode, const KeyStateArray& state,
                  WindowId window, std::span<char16_t, kTranslationUnits> buffer) override;
    void sendInput(std::span<const KeyEvent> events) override;
    void setForegroundWindow(WindowId window) override;
    void postCommand(HostCommand command) override;

  private:
    HWND commandWindow_ = nullptr;
};

// Installs the system-wide hook that hands every key event to `hook`; false on failure.
bool installKeyboardHook(HINSTANCE instance, KeyboardHook& hook);
void removeKeyboardHook();

}  // namespace talvorn
