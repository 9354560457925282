// What the input method's menu does, whatever the framework shows it in: a
// changed option is written to the settings file and the keyboard loaded
// again to read it; "Show keyboard" and "Help" name the file to open.
#pragma once

#include <filesystem>
#include <string>

#include "install_layout.h"
#include "plugin_binding.h"
#include "settings_menu.h"

namespace talvorn::desktop {

// Writes the choice's setting (the other settings as the file has them) and
// reloads the keyboard. False, with the reason in `problem`, when the file
// cannot be written or the keyboard not loaded again.
bool changeSetting(PluginKeyboard& keyboard, const std::filesystem::path& settingsFile,
                   const MenuChoice& choice, std::string& problem);

// The keyboard picture (ShowKeyboard) or help page (ShowHelp) of the language;
// selects the language on the keyboard to ask for it.
std::filesystem::path helpFile(PluginKeyboard& keyboard, const InstallLayout& layout,
                               const std::u16string& language, MenuChoice::Action action);
// What the desktop is asked to open for it: the picture's path, or the help
// page's address at the language's own section.
std::string openTarget(PluginKeyboard& keyboard, const InstallLayout& layout,
                       const std::u16string& language, MenuChoice::Action action);

}  // namespace talvorn::desktop
