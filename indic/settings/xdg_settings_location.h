// Where the plug-in keeps talvornindic.ini on Linux: beside the running
// program when the file is there (a portable folder, the command line and the
// tests), otherwise in the user's configuration folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace talvorn {

struct SettingsSearch {
    std::filesystem::path programFolder;  // empty when it cannot be found
    bool fileBesideProgram = false;       // talvornindic.ini exists in programFolder
    std::optional<std::string> xdgConfigHome;
    std::optional<std::string> home;
};

// The file to read and write: programFolder/talvornindic.ini when it exists,
// else $XDG_CONFIG_HOME/talvorn/talvornindic.ini, else ~/.config/talvorn/.
// XDG_CONFIG_HOME counts only when it is an absolute path; without a usable
// home either, the file beside the program is used.
std::filesystem::path chooseSettingsFile(const SettingsSearch& search);

// The folder that holds the file in the user's configuration folder, which
// must be created before the file is written there.
std::filesystem::path userSettingsFolder(const SettingsSearch& search);

}  // namespace talvorn

namespace talvorn {

// What this process sees for a program in that folder: whether the file is
// there, XDG_CONFIG_HOME and HOME (xdg_settings_location_linux.cpp).
SettingsSearch settingsSearchFor(const std::filesystem::path& programFolder);

}  // namespace talvorn
