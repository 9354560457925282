// The input method's menu of the plug-in's options, and the settings file it
// writes them to (the file the plug-in reads when it is loaded).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace talvorn::desktop {

// The settings of talvornindic.ini as they stand, in file order; the last
// line of a key wins, as it does for the plug-in.
class SettingsFile {
  public:
    static SettingsFile read(const std::filesystem::path& path);

    // The value, or `fallback` when the file has no line for the key.
    std::u16string value(const std::u16string& key, const std::u16string& fallback = {}) const;
    // A setting is on when its value starts with "1".
    bool flag(const std::u16string& key) const;
    void set(const std::u16string& key, const std::u16string& value);

    // Writes every setting the menu knows (the enabled languages first,
    // which the file keeps as they are), then any other line the file had;
    // creates the folder. False when the file cannot be written.
    bool write(const std::filesystem::path& path, const std::u16string& selectedLanguages) const;

  private:
    std::vector<std::pair<std::u16string, std::u16string>> settings_;
};

struct MenuItem {
    enum class Kind { Toggle, Radio, Action, Submenu };
    Kind kind = Kind::Action;
    std::string name;  // what the activation reports
    std::string label;
    bool checked = false;
    std::vector<MenuItem> children;
};

// The menu of a language's input method with the settings' current values.
std::vector<MenuItem> buildMenu(const std::u16string& language, const SettingsFile& settings);

struct MenuChoice {
    enum class Action { None, ChangeSetting, ShowKeyboard, ShowHelp };
    Action action = Action::None;
    std::u16string key;
    std::u16string value;
};

// What activating the item of this name (checked or not) asks for.
MenuChoice menuChoice(const std::string& name, bool checked);

}  // namespace talvorn::desktop
