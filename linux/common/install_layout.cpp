#include "install_layout.h"

namespace talvorn::desktop {

namespace {

constexpr const char* kLibraryName = "TalvornIndic.so";

InstallLayout withData(std::filesystem::path library, const std::filesystem::path& data) {
    return {std::move(library), data / "img", data / "help", data / "icons"};
}

}  // namespace

InstallLayout installedLayout(const std::filesystem::path& prefix) {
    return withData(prefix / "lib" / "talvorn" / kLibraryName, prefix / "share" / "talvorn");
}

InstallLayout layoutOf(const std::filesystem::path& programFolder, const FileExists& exists) {
    InstallLayout layout = installedLayout(programFolder.parent_path());
    std::filesystem::path beside = programFolder / kLibraryName;
    if (exists(beside)) layout.keyboardLibrary = beside;
    return layout;
}

}  // namespace talvorn::desktop
