/*
 * Keeps the input hooks working through a window's messages: a repeating timer compares the
 * system's last input time with the last event the hooks saw and installs them again on a gap,
 * while unlock and resume install them again without comparing. startHookWatchdog comes first,
 * since it sets the timers and registers the window for the session messages that
 * handleWatchdogMessage answers. A process-wide flag limits the test switch to the first start
 * with a window.
 */
#include "hook_watchdog_windows.h"

#include <cwchar>

#include "hook_platform_windows.h"
#include "hook_watchdog.h"

namespace talvorn {

namespace {

constexpr UINT_PTR kWatchdogTimer = 0x5457;
constexpr UINT_PTR kDropHookTimer = 0x5458;
constexpr UINT kSessionChangeMessage = 0x02B1;  // WM_WTSSESSION_CHANGE
constexpr WPARAM kSessionUnlock = 0x8;          // WTS_SESSION_UNLOCK
constexpr DWORD kNotifyForThisSession = 0;      // NOTIFY_FOR_THIS_SESSION

bool gDropTested = false;

// wtsapi32 is loaded only for this one call, so the program needs no more import libraries.
using RegisterSessionNotification = BOOL(WINAPI*)(HWND, DWORD);
using UnregisterSessionNotification = BOOL(WINAPI*)(HWND);

template <typename Function>
Function sessionFunction(const char* name) {
    // The library is not freed here, so the returned pointer stays valid for the caller. Null,
    // when the library or the function is absent, makes both callers skip the call.
    HMODULE module = LoadLibraryW(L"wtsapi32.dll");
    if (module == nullptr) return nullptr;
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

UINT testDropDelay() {
    wchar_t text[16] = {};
    const DWORD length = GetEnvironmentVariableW(L"TALVORN_TEST_DROP_HOOK_MS", text, 16);
    // A result of 0 means unset or empty, and 16 or more is the size a longer value would need, so
    // the buffer holds no number. Text that does not start with a number also gives 0, which sets
    // no timer.
    if (length == 0 || length >= 16) return 0;
    return static_cast<UINT>(std::wcstoul(text, nullptr, 10));
}

void checkHooks() {
    LASTINPUTINFO input{};
    input.cbSize = sizeof(input);
    if (!GetLastInputInfo(&input)) return;
    if (hooksMissedInput(GetTickCount(), input.dwTime, lastEventSeenByHooks())) {
        reinstallInputHooks();
    }
}

}  // namespace

void startHookWatchdog(HWND window) {
    if (window == nullptr) return;
    SetTimer(window, kWatchdogTimer, kHookWatchdogIntervalMs, nullptr);
    if (auto registerFor =
            sessionFunction<RegisterSessionNotification>("WTSRegisterSessionNotification")) {
        registerFor(window, kNotifyForThisSession);
    }
    if (!gDropTested) {
        gDropTested = true;
        if (const UINT delay = testDropDelay(); delay > 0) {
            SetTimer(window, kDropHookTimer, delay, nullptr);
        }
    }
}

void stopHookWatchdog(HWND window) {
    if (window == nullptr) return;
    KillTimer(window, kWatchdogTimer);
    KillTimer(window, kDropHookTimer);
    if (auto unregisterFor =
            sessionFunction<UnregisterSessionNotification>("WTSUnRegisterSessionNotification")) {
        unregisterFor(window);
    }
}

bool handleWatchdogMessage(HWND window, UINT message, WPARAM wParam) {
    switch (message) {
        case WM_TIMER:
            if (wParam == kWatchdogTimer) {
                checkHooks();
            } else if (wParam == kDropHookTimer) {
                // A Win32 timer repeats until it is killed; this makes the drop happen once.
                KillTimer(window, kDropHookTimer);
                dropKeyboardHook();
            } else {
                // Other timers of the same window stay with the caller.
                return false;
            }
            return true;
        case kSessionChangeMessage:
            if (wParam == kSessionUnlock) reinstallInputHooks();
            return true;
        case WM_POWERBROADCAST:
            if (wParam == PBT_APMRESUMEAUTOMATIC || wParam == PBT_APMRESUMESUSPEND) {
                reinstallInputHooks();
            }
            return true;
        default:
            return false;
    }
}

}  // namespace talvorn
