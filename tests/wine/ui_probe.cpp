// A small program that opens the settings dialog and the keyboard help window with the real
// keyboards of its folder, to look at them under Wine. Steps from the command line run in
// order, one every 300 ms:
//   settings             open the settings dialog
//   keyboard             open the keyboard help window
//   select=KB/LANGUAGE   switch keyboard and language as the tray menu does
//   help                 open the detailed help
//   wait=MS              pause
//   count                log how many settings dialogs and keyboard windows exist
// When the steps are done the program waits until both windows are closed, writes the
// configuration file's text to ui_probe.log beside it and ends (at the latest after a minute).
// Its progress goes to ui_probe.log as well, since under a Wine desktop there is no console.
#include <windows.h>

#include <deque>
#include <fstream>
#include <memory>
#include <string>

#include "host_windows_windows.h"
#include "library.h"
#include "main_window_platform.h"
#include "main_window_windows.h"
#include "talvorn_ime_dlg.h"

namespace {

using namespace talvorn;

constexpr UINT kStepMs = 300;
constexpr DWORD kLifetimeMs = 60000;

HINSTANCE gInstance = nullptr;
TalvornIMEDlg* gApp = nullptr;
std::deque<std::wstring> gSteps;
DWORD gWaitUntil = 0;
DWORD gStarted = 0;
std::wofstream gLog;

class ProbePlatform : public MainWindowPlatform {
  public:
    void showNoKeyboardMessage() override { gLog << L"no keyboard library\n"; }
    void postQuit() override { PostQuitMessage(0); }
    void installHook() override {}
    void removeHook() override {}
    void openKeyboardHelp() override {}  // only the steps open windows
    void currentKeyboardChanged() override { keyboardChanged(*gApp); }
    void postLanguageChanged() override { keyboardChanged(*gApp); }
    bool updateTrayIcon(TrayIconAction, const TrayIconData&) override { return true; }
    void showSaveFailure(const std::u16string&) override { gLog << L"settings not saved\n"; }
};

std::u16string u16(const std::wstring& text) {
    return std::u16string(text.begin(), text.end());
}

void select(const std::wstring& pair) {
    const auto slash = pair.find(L'/');
    if (slash == std::wstring::npos) return;
    const int32_t id =
        gApp->menuTable().findId(u16(pair.substr(0, slash)), u16(pair.substr(slash + 1)));
    gLog << L"select " << pair << L" id " << id << L"\n";
    gApp->selectById(id);
}

int countWindows(const wchar_t* title) {
    struct Search {
        const wchar_t* title;
        int found;
    } search{title, 0};
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            auto* wanted = reinterpret_cast<Search*>(data);
            wchar_t text[64] = {};
            GetWindowTextW(window, text, 64);
            if (IsWindowVisible(window) && std::wstring(text) == wanted->title) ++wanted->found;
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

bool isTopmost(const wchar_t* title) {
    HWND window = FindWindowW(nullptr, title);
    return window != nullptr && (GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
}

void runStep(const std::wstring& step) {
    if (step == L"settings")
        showSettingsDialog(*gApp, gInstance);
    else if (step == L"keyboard")
        showKeyboardWindow(*gApp, gInstance);
    else if (step == L"count")
        gLog << L"settings dialogs " << countWindows(L"TalvornIME Settings")
             << L", keyboard windows " << countWindows(L"TalvornIME Keyboard") << L", topmost "
             << isTopmost(L"TalvornIME Keyboard") << L"\n";
    else if (step == L"help")
        showHelp(*gApp);
    else if (step.rfind(L"select=", 0) == 0)
        select(step.substr(7));
    else if (step.rfind(L"wait=", 0) == 0)
        gWaitUntil = GetTickCount() + std::stoul(step.substr(5));
    gLog << L"step " << step << L"\n" << std::flush;
}

bool windowsOpen() {
    return FindWindowW(nullptr, L"TalvornIME Settings") != nullptr ||
           FindWindowW(nullptr, L"TalvornIME Keyboard") != nullptr;
}

void printSettingsFile() {
    std::ifstream in(gApp->settings().path(), std::ios::binary);
    std::string line;
    gLog << L"settings file:\n";
    while (std::getline(in, line)) gLog << std::wstring(line.begin(), line.end()) << L"\n";
    gLog.flush();
}

void CALLBACK onTimer(HWND, UINT, UINT_PTR, DWORD) {
    if (GetTickCount() < gWaitUntil) return;
    if (!gSteps.empty()) {
        const std::wstring step = gSteps.front();
        gSteps.pop_front();
        runStep(step);
        return;
    }
    if (!windowsOpen() || GetTickCount() - gStarted > kLifetimeMs) PostQuitMessage(0);
}

std::filesystem::path programFile() {
    wchar_t path[500] = {};
    const DWORD length = GetModuleFileNameW(nullptr, path, 500);
    return std::filesystem::path(std::wstring(path, length < 500 ? length : 0));
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    gInstance = GetModuleHandleW(nullptr);
    gStarted = GetTickCount();
    for (int i = 1; i < argc; ++i) gSteps.emplace_back(argv[i]);

    const std::filesystem::path folder = programFolder(programFile());
    gLog.open(folder / "ui_probe.log");
    std::unique_ptr<LibraryLoader> loader = makeSystemLibraryLoader();
    ProbePlatform platform;
    TalvornIMEDlg app(platform, *loader, folder);
    gApp = &app;
    if (!app.startUp()) return 1;
    gLog << L"keyboards " << app.keyboards().keyboardCount() << L"\n" << std::flush;

    SetTimer(nullptr, 0, kStepMs, onTimer);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        HWND dialog = activeDialog();
        if (dialog != nullptr && IsDialogMessageW(dialog, &message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    closeHostWindows();
    printSettingsFile();
    return 0;
}
