#include "foreground_watch_windows.h"

#include <array>
#include <string_view>

namespace talvorn {

namespace {

constexpr UINT kLookIntervalMs = 100;

HWINEVENTHOOK gWatch = nullptr;
UINT_PTR gTimer = 0;
HWND gFront = nullptr;
TalvornIMEDlg* gApp = nullptr;
Win32HookPlatform* gPlatform = nullptr;

// The taskbar and the notification area: they come to the front on the way to the tray
// menu, and a language chosen there belongs to the program the user came from.
constexpr const wchar_t* kShellTrayClasses[] = {L"Shell_TrayWnd", L"Shell_SecondaryTrayWnd",
                                                L"NotifyIconOverflowWindow"};

bool isShellTray(HWND window) {
    wchar_t name[64] = {};
    if (GetClassNameW(window, name, 64) == 0) return false;
    for (const wchar_t* tray : kShellTrayClasses)
        if (lstrcmpW(name, tray) == 0) return true;
    return false;
}

bool isOwnWindow(HWND window) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    return process == GetCurrentProcessId();
}

// The file name of the program that owns the window; empty when it cannot be asked.
std::u16string_view programOf(HWND window, std::array<char16_t, kProcessNameUnits>& buffer) {
    const std::size_t length = gPlatform->processName(reinterpret_cast<WindowId>(window), buffer);
    return {buffer.data(), std::min(length, buffer.size())};
}

// A window came to the front: its program is looked up only when the window is another one.
void windowInFront(HWND window) {
    if (gApp == nullptr || window == nullptr || window == gFront) return;
    gFront = window;
    if (isOwnWindow(window) || isShellTray(window)) return;
    std::array<char16_t, kProcessNameUnits> buffer{};
    gApp->programCameToFront(programOf(window, buffer));
}

void CALLBACK foregroundChanged(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG, DWORD,
                                DWORD) {
    if (event == EVENT_SYSTEM_FOREGROUND && object == OBJID_WINDOW) windowInFront(window);
}

// Not every system reports every change of the window in front (Wine reports none): a look
// at it ten times a second catches what the event missed.
void CALLBACK lookAtFront(HWND, UINT, UINT_PTR, DWORD) {
    windowInFront(GetForegroundWindow());
}

}  // namespace

void startForegroundWatch(TalvornIMEDlg& app, Win32HookPlatform& platform) {
    stopForegroundWatch();
    gApp = &app;
    gPlatform = &platform;
    // Out of context: the calls come through this thread's message loop.
    gWatch = SetWinEventHook(EVENT_SYSTEM_FOREGROUND, EVENT_SYSTEM_FOREGROUND, nullptr,
                             foregroundChanged, 0, 0, WINEVENT_OUTOFCONTEXT);
    gTimer = SetTimer(nullptr, 0, kLookIntervalMs, lookAtFront);
    gFront = GetForegroundWindow();
    std::array<char16_t, kProcessNameUnits> buffer{};
    if (gFront != nullptr && !isOwnWindow(gFront)) app.programAtStart(programOf(gFront, buffer));
}

void stopForegroundWatch() {
    if (gWatch != nullptr) UnhookWinEvent(gWatch);
    if (gTimer != 0) KillTimer(nullptr, gTimer);
    gWatch = nullptr;
    gTimer = 0;
    gApp = nullptr;
}

}  // namespace talvorn
