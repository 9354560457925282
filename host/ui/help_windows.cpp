// The detailed help: the keyboard's compiled help file, opened with the system's viewer.
#include <windows.h>
// after windows.h, whose types it uses
#include <shellapi.h>

#include "host_windows_windows.h"
#include "keyboard_window.h"

namespace talvorn {

void showHelp(TalvornIMEDlg& app) {
    const std::optional<std::u16string> parameter = helpParameter(app.exeFolder(), app.keyboards());
    if (!parameter) return;
    // A missing viewer or help file is reported by the shell or the viewer, if at all.
    ShellExecuteW(nullptr, L"open", L"HH.exe", reinterpret_cast<const wchar_t*>(parameter->c_str()),
                  nullptr, SW_SHOWNORMAL);
}

}  // namespace talvorn
