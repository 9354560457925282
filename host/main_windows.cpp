// The program's entry point: single instance, application object, hidden main dialog,
// update check and the message loop.
#include <windows.h>

#include <memory>

#include "hook_platform_windows.h"
#include "host_windows_windows.h"
#include "keyboard_hook.h"
#include "library.h"
#include "main_window_windows.h"
#include "program_texts.h"
#include "settings_location.h"
#include "talvorn_ime_dlg.h"
#include "update_check.h"

namespace {

using namespace talvorn;

constexpr DWORD kPathUnits = 500;
constexpr unsigned kUpdateWaitMs = 1000;

const wchar_t* wide(const char16_t* text) {
    return reinterpret_cast<const wchar_t*>(text);
}

std::filesystem::path programFile() {
    wchar_t path[kPathUnits] = {};
    const DWORD length = GetModuleFileNameW(nullptr, path, kPathUnits);
    return std::filesystem::path(std::wstring(path, length < kPathUnits ? length : 0));
}

void runMessageLoop() {
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        HWND dialog = activeDialog();
        if (dialog != nullptr && IsDialogMessageW(dialog, &message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

void runProgram(HINSTANCE instance) {
    std::unique_ptr<LibraryLoader> loader = makeSystemLibraryLoader();
    Win32HookPlatform hookPlatform;
    Win32MainWindow window(instance, hookPlatform);
    const std::filesystem::path folder = programFolder(programFile());
    // The plug-in, loaded later, comes to the same answer.
    TalvornIMEDlg app(window, *loader, folder, locateSettingsFolder(folder).folder);
    KeyboardHook hook(hookPlatform, app.keyboards(), app.settings(), app);
    window.attach(app, hook);
    if (!window.create()) return;

    UpdateCheck updateCheck;
    if (app.running() && app.settings().CheckForUpdate)
        updateCheck.start(&app.settings().LastUpdateCheckedOn, app.systemVersion());
    runMessageLoop();
    updateCheck.stop(kUpdateWaitMs);
    closeHostWindows();  // before the keyboards, whose pages they may hold, are released
    window.destroy();
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    // Before the first window: the system then reports the display's real scale (icon sizes,
    // dots per inch) instead of stretching the program's 100 % drawing.
    SetProcessDPIAware();
    SetLastError(0);
    HANDLE mutex = CreateMutexW(nullptr, TRUE, wide(kSingleInstanceMutexName));
    if (mutex == nullptr || GetLastError() != 0) {
        MessageBoxW(nullptr, wide(kAlreadyRunningMessage), wide(kProgramName), MB_ICONERROR);
        if (mutex != nullptr) CloseHandle(mutex);
        return 0;
    }
    int exitCode = 0;
    try {
        runProgram(instance);
    } catch (...) {
        exitCode = 1;
    }
    ReleaseMutex(mutex);
    CloseHandle(mutex);
    return exitCode;
}
