#include "foreground_watch_windows.h"

#include <array>
#include <string_view>

namespace talvorn {

namespace {

HWINEVENTHOOK gWatch = nullptr;
TalvornIMEDlg* gApp = nullptr;
Win32HookPlatform* gPlatform = nullptr;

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

void CALLBACK foregroundChanged(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG, DWORD,
                                DWORD) {
    if (event != EVENT_SYSTEM_FOREGROUND || object != OBJID_WINDOW || window == nullptr) return;
    if (gApp == nullptr || isOwnWindow(window)) return;
    std::array<char16_t, kProcessNameUnits> buffer{};
    gApp->programCameToFront(programOf(window, buffer));
}

}  // namespace

void startForegroundWatch(TalvornIMEDlg& app, Win32HookPlatform& platform) {
    stopForegroundWatch();
    gApp = &app;
    gPlatform = &platform;
    // Out of context: the calls come through this thread's message loop.
    gWatch = SetWinEventHook(EVENT_SYSTEM_FOREGROUND, EVENT_SYSTEM_FOREGROUND, nullptr,
                             foregroundChanged, 0, 0, WINEVENT_OUTOFCONTEXT);
    HWND front = GetForegroundWindow();
    std::array<char16_t, kProcessNameUnits> buffer{};
    if (front != nullptr && !isOwnWindow(front)) app.programAtStart(programOf(front, buffer));
}

void stopForegroundWatch() {
    if (gWatch != nullptr) UnhookWinEvent(gWatch);
    gWatch = nullptr;
    gApp = nullptr;
}

}  // namespace talvorn
