// The settings file on Linux, from the running program's folder and the environment.
#include <cstdlib>

#include "plugin_engine.h"
#include "xdg_settings_location.h"

namespace talvorn {

namespace {

std::optional<std::string> environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

}  // namespace

SettingsSearch settingsSearchOfThisProgram() {
    SettingsSearch search;
    std::error_code error;
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) search.programFolder = program.parent_path();
    search.fileBesideProgram =
        !search.programFolder.empty() &&
        std::filesystem::is_regular_file(search.programFolder / "talvornindic.ini", error);
    search.xdgConfigHome = environment("XDG_CONFIG_HOME");
    search.home = environment("HOME");
    return search;
}

std::filesystem::path pluginSettingsFile() {
    return chooseSettingsFile(settingsSearchOfThisProgram());
}

}  // namespace talvorn
