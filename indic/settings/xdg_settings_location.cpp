/*
 * Works out the settings path purely from the facts in a SettingsSearch, without looking at the
 * disk or the environment itself.
 */
#include "xdg_settings_location.h"

namespace talvorn {

namespace {

constexpr const char* kFileName = "talvornindic.ini";

// A relative path is refused because its meaning would change with the current directory.
bool usable(const std::optional<std::string>& folder) {
    return folder && !folder->empty() && std::filesystem::path(*folder).is_absolute();
}

}  // namespace

std::filesystem::path userSettingsFolder(const SettingsSearch& search) {
    if (usable(search.xdgConfigHome))
        return std::filesystem::path(*search.xdgConfigHome) / "talvorn";
    if (usable(search.home)) return std::filesystem::path(*search.home) / ".config" / "talvorn";
    return {};
}

std::filesystem::path chooseSettingsFile(const SettingsSearch& search) {
    if (search.fileBesideProgram) return search.programFolder / kFileName;
    std::filesystem::path folder = userSettingsFolder(search);
    if (folder.empty())
        return search.programFolder.empty() ? std::filesystem::path()
                                            : search.programFolder / kFileName;
    return folder / kFileName;
}

}  // namespace talvorn
