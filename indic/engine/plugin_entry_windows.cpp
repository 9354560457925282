// Library attach and detach on Windows, and the exports that need windows.
#include <windows.h>

#include "TalvornIndic.h"
#include "plugin_engine.h"
#include "settings_location.h"
#include "settings_page_windows.h"

namespace talvorn {

namespace {

// Set on attach, before the engine is created. getSettingsDialog needs it so that the dialog
// template is looked up in this library and not in the running program.
HMODULE pluginModule = nullptr;

}  // namespace

std::filesystem::path executableFolder() {
    wchar_t program[500] = {};
    DWORD length = GetModuleFileNameW(nullptr, program, 500);
    std::wstring path(program, length);
    size_t slash = path.find_last_of(L'\\');
    return slash == std::wstring::npos ? std::filesystem::path()
                                       : std::filesystem::path(path.substr(0, slash + 1));
}

std::filesystem::path settingsFolder() {
    return locateSettingsFolder(executableFolder()).folder;
}

}  // namespace talvorn

void reportUnexpectedLanguageName() {
    MessageBoxW(nullptr, L"Why language is null?", L"something wrong", MB_ICONSTOP);
}

extern "C" TalvornWindow getSettingsDialog(TalvornWindow parent) {
    return CreateDialogParamW(talvorn::pluginModule, MAKEINTRESOURCEW(131), parent,
                              talvorn::settingsPageProcedure, 0);
}

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
    // Thread notifications fall through untouched. An exception while creating the engine is
    // swallowed by createPluginEngine, so the library still loads.
    if (reason == DLL_PROCESS_ATTACH) {
        talvorn::pluginModule = instance;
        talvorn::createPluginEngine();
    } else if (reason == DLL_PROCESS_DETACH) {
        talvorn::destroyPluginEngine();
    }
    return TRUE;
}
