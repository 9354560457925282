/*
 * Joins fixed folder names to a root, and turns a help page's path into an address with a section.
 * A program's layout is the installed layout of its folder's parent, with only the keyboard
 * library replaced when one lies beside the program.
 */
#include "install_layout.h"

#include "language_codes.h"

namespace talvorn::desktop {

namespace {

constexpr const char* kLibraryName = "TalvornIndic.so";

InstallLayout withData(std::filesystem::path library, const std::filesystem::path& data) {
    return {std::move(library), data / "img", data / "help", data / "icons"};
}

// A path as the path of a file: address, every byte that is not a letter,
// digit or one of -._~/ written as %XX.
std::string fileAddress(const std::filesystem::path& path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string address = "file://";
    // Read as unsigned, a byte above 127 still gives two digits from 0 to 15: 0xE0 becomes %E0, a
    // space %20.
    for (unsigned char byte : path.string()) {
        bool plain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                     (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' ||
                     byte == '~' || byte == '/';
        if (plain) {
            address += char(byte);
        } else {
            address += '%';
            address += kHex[byte >> 4];
            address += kHex[byte & 15];
        }
    }
    return address;
}

}  // namespace

std::string helpPageAddress(const std::filesystem::path& page, std::u16string_view language) {
    // The # is added after the escaping: one inside the path has already become %23 and cannot
    // start the section early.
    return fileAddress(page) + "#" + languageSlug(language);
}

InstallLayout installedLayout(const std::filesystem::path& prefix) {
    return withData(prefix / "lib" / "talvorn" / kLibraryName, prefix / "share" / "talvorn");
}

InstallLayout layoutOf(const std::filesystem::path& programFolder, const FileExists& exists) {
    // Needs a folder without a trailing slash: the parent of "p/libexec" is "p", but that of
    // "p/libexec/" is "p/libexec".
    InstallLayout layout = installedLayout(programFolder.parent_path());
    std::filesystem::path beside = programFolder / kLibraryName;
    if (exists(beside)) layout.keyboardLibrary = beside;
    return layout;
}

}  // namespace talvorn::desktop
