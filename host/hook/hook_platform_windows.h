// The keyboard hook on Win32: the platform operations of the portable hook, and the
// WH_KEYBOARD_LL and WH_MOUSE_LL procedures that feed it.
#pragma once

#include <windows.h>

#include "hook_platform.h"
#include "keyboard_hook.h"

namespace talvorn {

// Message posted to the main dialog for a HostCommand (in wParam).
inline constexpr UINT kHostCommandMessage = WM_APP + 1;

class Win32HookPlatform : public HookPlatform {
  public:
    Win32HookPlatform();

    // Commands are posted to this window; it can be set once the main dialog exists.
    void setCommandWindow(HWND window) { commandWindow_ = window; }
    HWND commandWindow() const { return commandWindow_; }

    void readKeyState(KeyStateArray& state) override;
    WindowId foregroundWindow() override;
    WindowId focusWindow(WindowId foreground) override;
    std::size_t processName(WindowId window, std::span<char16_t, kProcessNameUnits> name) override;
    DeletionGranularity platformGranularity() override { return granularity_; }
    int translate(uint32_t virtualKey, uint32_t scanCode, const KeyStateArray& state,
                  WindowId window, std::span<char16_t, kTranslationUnits> buffer) override;
    std::size_t sendInput(std::span<const KeyEvent> events) override;
    void setForegroundWindow(WindowId window) override;
    void postCommand(HostCommand command) override;

  private:
    // The thread of a window, asked again only for another window.
    DWORD threadOf(WindowId window);

    HWND commandWindow_ = nullptr;
    WindowId threadWindow_ = 0;
    DWORD thread_ = 0;
    DeletionGranularity granularity_;
    WORD backspaceScanCode_;
};

// Installs the system-wide keyboard and mouse hooks that feed `hook`; false on failure.
bool installInputHooks(HINSTANCE instance, KeyboardHook& hook);
// Installs both hooks again (the system may have removed them).
void reinstallInputHooks();
void removeInputHooks();
// The test switch of the watchdog: removes the keyboard hook as the system would.
void dropKeyboardHook();
// GetTickCount at the last event either hook saw.
DWORD lastEventSeenByHooks();

}  // namespace talvorn
