// The files through which fcitx5 finds the Talvorn input methods: the addon
// file, which names the addon's library, and one input method file for each
// language, found in PREFIX/share/fcitx5/{addon,inputmethod}.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "input_method_list.h"

namespace talvorn::desktop {

// The addon's unique name, which every input method file names as its addon.
inline constexpr std::string_view kAddonName = "talvorn";

// Where the addon's library is installed under a prefix: PREFIX/lib/fcitx5/talvorn.so.
std::filesystem::path addonLibrary(const std::filesystem::path& prefix);

// Where the addon finds the keyboard and its files, from the folder its library
// was loaded from: installed, PREFIX/lib/fcitx5; in a build folder the
// keyboard lies beside it.
InstallLayout addonLayout(const std::filesystem::path& addonFolder, const FileExists& exists);

// The addon file, naming the library by its absolute path, so that fcitx5
// loads it from any prefix without FCITX_ADDON_DIRS.
std::string addonFile(const std::filesystem::path& library, std::string_view version);

// The input method file of one language: its name in the list, its icon and
// the syllable shown for it, its language code.
std::string inputMethodFile(const EngineRow& row);

}  // namespace talvorn::desktop
