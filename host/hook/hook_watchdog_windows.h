// The watchdog of the input hooks on Win32: a timer that installs them again when input went
// unseen, and again at unlock and on resume from sleep.
#pragma once

#include <windows.h>

namespace talvorn {

// Starts the timer on the window and asks for session notifications. The test switch
// TALVORN_TEST_DROP_HOOK_MS (read here, once) removes the keyboard hook that many
// milliseconds later, as Windows would.
void startHookWatchdog(HWND window);
void stopHookWatchdog(HWND window);
// Handles the watchdog's timers and the unlock and resume notifications; false for any
// other message.
bool handleWatchdogMessage(HWND window, UINT message, WPARAM wParam);

}  // namespace talvorn
