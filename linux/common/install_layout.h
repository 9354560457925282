// Where the input method finds what it uses, from the folder of its program:
// installed, the program is PREFIX/libexec/ibus-engine-talvorn, the keyboard
// PREFIX/lib/talvorn/TalvornIndic.so and the pictures, help and icons under
// PREFIX/share/talvorn; in a build folder the keyboard lies beside the program.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace talvorn::desktop {

struct InstallLayout {
    std::filesystem::path keyboardLibrary;
    std::filesystem::path pictures;  // img/
    std::filesystem::path help;      // help/
    std::filesystem::path icons;     // icons/
};

using FileExists = std::function<bool(const std::filesystem::path&)>;

InstallLayout layoutOf(const std::filesystem::path& programFolder, const FileExists& exists);

// The address that opens a help page at the language's own section: languages
// whose names agree up to the first space (Marathi, Marathi Modi) share one
// page, as they share one picture, with a section for each.
std::string helpPageAddress(const std::filesystem::path& page, std::u16string_view language);

// The same, with the paths relative to an installation prefix.
InstallLayout installedLayout(const std::filesystem::path& prefix);

}  // namespace talvorn::desktop
