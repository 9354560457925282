// Library load and unload on Linux.
#include <unistd.h>

#include "TalvornIndic.h"
#include "plugin_engine.h"
#include "xdg_settings_location.h"

namespace talvorn {

std::filesystem::path executableFolder() {
    std::error_code error;
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : program.parent_path();
}

// Beside the program when the file is there, else the user's configuration folder.
std::filesystem::path settingsFolder() {
    return chooseSettingsFile(settingsSearchFor(executableFolder())).parent_path();
}

namespace {

__attribute__((constructor)) void onLibraryLoad() {
    createPluginEngine();
}
__attribute__((destructor)) void onLibraryUnload() {
    destroyPluginEngine();
}

}  // namespace

}  // namespace talvorn

void reportUnexpectedLanguageName() {}

extern "C" TalvornWindow getSettingsDialog(TalvornWindow) {
    return nullptr;
}
