/*
 * Carries out a menu choice by joining the settings file, the loaded keyboard and the install
 * layout. Both jobs change the keyboard: a changed setting reloads it, and asking for a picture or
 * help page leaves that language selected.
 */
#include "menu_actions.h"

#include "utf.h"

namespace talvorn::desktop {

bool changeSetting(PluginKeyboard& keyboard, const std::filesystem::path& settingsFile,
                   const MenuChoice& choice, std::string& problem) {
    SettingsFile settings = SettingsFile::read(settingsFile);
    settings.set(choice.key, choice.value);
    problem.clear();
    // The keyboard's enabled languages serve only when the file has no line for them. They are
    // asked for before the reload, which unloads the library that answers.
    if (!settings.write(settingsFile, keyboard.text(keyboard.exports().getEnabledLanguages)))
        problem = "cannot write " + settingsFile.string();
    // The keyboard reads its settings when it is loaded.
    if (!keyboard.reload() && problem.empty())
        problem = "cannot load the keyboard again: " + keyboard.error();
    return problem.empty();
}

std::filesystem::path helpFile(PluginKeyboard& keyboard, const InstallLayout& layout,
                               const std::u16string& language, MenuChoice::Action action) {
    // The getters below take no language, so the selection has to come first.
    keyboard.select(language);
    if (action == MenuChoice::Action::ShowKeyboard)
        return layout.pictures / toUtf8(keyboard.text(keyboard.exports().getHelpImage));
    return layout.help / toUtf8(keyboard.text(keyboard.exports().getHelpPage));
}

std::string openTarget(PluginKeyboard& keyboard, const InstallLayout& layout,
                       const std::u16string& language, MenuChoice::Action action) {
    std::filesystem::path file = helpFile(keyboard, layout, language, action);
    if (action == MenuChoice::Action::ShowHelp) return helpPageAddress(file, language);
    return file.string();
}

}  // namespace talvorn::desktop
