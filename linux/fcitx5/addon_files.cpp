/*
 * Works out where the addon and the keyboard library lie, and builds the texts through which
 * fcitx5 finds them. Nothing is written to disk here: addon_files_main.cpp stores the texts, while
 * the running addon calls addonLayout. The library path made from a prefix and the prefix worked
 * back from the library's folder must stay in step.
 */
#include "addon_files.h"

#include "utf.h"

namespace talvorn::desktop {

namespace {

constexpr const char* kLibraryFolder = "lib/fcitx5";
constexpr const char* kLibraryFile = "talvorn.so";

// fcitx5 adds ".so" to the library it is given.
std::string withoutSuffix(const std::filesystem::path& library) {
    std::string path = library.string();
    const std::string suffix = ".so";
    // /usr/lib/fcitx5/talvorn.so becomes /usr/lib/fcitx5/talvorn; a path that is just ".so" stays
    // whole.
    if (path.size() > suffix.size() && path.ends_with(suffix))
        path.resize(path.size() - suffix.size());
    return path;
}

}  // namespace

std::filesystem::path addonLibrary(const std::filesystem::path& prefix) {
    return prefix / kLibraryFolder / kLibraryFile;
}

InstallLayout addonLayout(const std::filesystem::path& addonFolder, const FileExists& exists) {
    // Goes up the two levels of kLibraryFolder: /usr/lib/fcitx5 gives the prefix /usr.
    InstallLayout layout = installedLayout(addonFolder.parent_path().parent_path());
    std::filesystem::path beside = addonFolder / layout.keyboardLibrary.filename();
    // Only the keyboard library's path changes; the rest of the layout still follows from the
    // prefix.
    if (exists(beside)) layout.keyboardLibrary = beside;
    return layout;
}

std::string addonFile(const std::filesystem::path& library, std::string_view version) {
    return "[Addon]\n"
           "Name=Talvorn\n"
           "Category=InputMethod\n"
           "Version=" +
           std::string(version) +
           "\n"
           "Library=" +
           withoutSuffix(library) +
           "\n"
           "Type=SharedLibrary\n"
           "OnDemand=True\n"
           "Configurable=False\n";
}

std::string inputMethodFile(const EngineRow& row) {
    return "[InputMethod]\n"
           "Name=" +
           toUtf8(row.language) +
           " (Talvorn)\n"
           "Icon=" +
           row.icon.string() +
           "\n"
           "Label=" +
           row.symbol +
           "\n"
           "LangCode=" +
           row.code +
           "\n"
           "Addon=" +
           std::string(kAddonName) +
           "\n"
           "Configurable=False\n";
}

}  // namespace talvorn::desktop
