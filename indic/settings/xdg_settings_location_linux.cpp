// The settings search on Linux: the file system and the environment.
#include <cstdlib>

#include "xdg_settings_location.h"

namespace talvorn {

namespace {

// An unset variable gives nullopt, a set but empty one an empty string. The value is copied
// because a later change to the environment may invalidate getenv's pointer.
std::optional<std::string> environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

}  // namespace

SettingsSearch settingsSearchFor(const std::filesystem::path& programFolder) {
    SettingsSearch search;
    search.programFolder = programFolder;
    std::error_code error;
    // With the error code, a folder that cannot be examined counts as having no file instead of
    // throwing.
    search.fileBesideProgram =
        !programFolder.empty() &&
        std::filesystem::is_regular_file(programFolder / "talvornindic.ini", error);
    search.xdgConfigHome = environment("XDG_CONFIG_HOME");
    search.home = environment("HOME");
    return search;
}

}  // namespace talvorn
