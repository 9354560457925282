/*
 * Keeps the plug-in's settings as an ordered list of keys and values, builds the menu from them
 * and translates an activated item's name back into a setting. The option tables drive all three
 * jobs: what is written to the file, what the menu shows and which names are accepted. An item's
 * name is its setting's key, with the value added for a radio item, so buildMenu and menuChoice
 * must agree on that form.
 */
#include "settings_menu.h"

#include <algorithm>
#include <span>

#include "settings_lines.h"

namespace talvorn::desktop {

namespace {

struct OptionRow {
    const char16_t* key;
    const char* label;
};

// The check items, in the order the plug-in writes its settings.
// clang-format off
const OptionRow kOptions[] = {
    {u"DigitInEnglish",   "Output digits in English only"},
    {u"OutputFullLetter", "Output full letters for Kannada, Malayalam, Sanskrit, Santali, Sora, Tamil, and Telugu"},
    {u"BackspaceEnabled", "Smart handling of Backspace key"},
};
// The check items the plug-in writes after its typing rules.
const OptionRow kOptionsAfterTypingRules[] = {
    {u"OutputNormalized", "Type normalised (NFC) text"},
};
// clang-format on

struct TypingRuleRow {
    // Compared with the whole language name; the menu shows the rule for that language alone,
    // while the file gets a line for every row.
    const char16_t* language;
    const char16_t* key;
    const char* label;
};

// clang-format off
const TypingRuleRow kTypingRules[] = {
    {u"Hindi",    u"HindiTypingRule",    "Hindi Typing Rule"},
    {u"Kannada",  u"KannadaTypingRule",  "Kannada Typing Rule"},
    {u"Kashmiri", u"KashmiriTypingRule", "Kashmiri Typing Rule"},
};
// clang-format on

const char16_t* kRuleValues[] = {u"Anusvar", u"Panchamakshar"};
const char16_t* kSelectedLanguages = u"SelectedLanguages";
const char kRuleSeparator = ':';
const char* kShowKeyboard = "ShowKeyboard";
const char* kHelp = "Help";

// Copies unit by unit, which is right only for ASCII; the keys and values in the tables are ASCII.
std::string narrow(std::u16string_view text) {
    return std::string(text.begin(), text.end());
}
std::u16string widen(std::string_view text) {
    return std::u16string(text.begin(), text.end());
}

// Anything that is not exactly "Anusvar" is taken for the other rule.
std::u16string ruleShown(const std::u16string& value) {
    // The menu thus has one radio item checked whatever the file says. Only the display is
    // affected: write() keeps the file's own value.
    return value == kRuleValues[0] ? kRuleValues[0] : kRuleValues[1];
}

}  // namespace

SettingsFile SettingsFile::read(const std::filesystem::path& path) {
    SettingsFile file;
    readSettingLines(path, [&](const std::u16string& key, const std::u16string& value) {
        // Going through set() keeps each key once, at its first place with its last value: A=1,
        // B=0, A=0 is held as A=0, B=0. write() relies on this when it copies the remaining lines.
        file.set(key, value);
    });
    return file;
}

std::u16string SettingsFile::value(const std::u16string& key,
                                   const std::u16string& fallback) const {
    auto found = std::find_if(settings_.begin(), settings_.end(),
                              [&](const auto& line) { return line.first == key; });
    return found == settings_.end() ? fallback : found->second;
}

bool SettingsFile::flag(const std::u16string& key) const {
    // A missing key gives an empty text and so counts as off. "1" and "10" are on, "0" and "true"
    // are off.
    std::u16string text = value(key);
    return !text.empty() && text[0] == u'1';
}

void SettingsFile::set(const std::u16string& key, const std::u16string& value) {
    auto found = std::find_if(settings_.begin(), settings_.end(),
                              [&](const auto& line) { return line.first == key; });
    if (found == settings_.end())
        settings_.emplace_back(key, value);
    else
        found->second = value;
}

bool SettingsFile::write(const std::filesystem::path& path,
                         const std::u16string& selectedLanguages) const {
    // The argument is used only when the file has no such line; a list already in the file is
    // kept.
    std::vector<SettingLine> lines{
        {kSelectedLanguages, value(kSelectedLanguages, selectedLanguages)}};
    // Options are brought to exactly 1 or 0, and a missing one is written as 0. The typing rules
    // below are written as they stand, or as Anusvar when missing.
    for (const OptionRow& option : kOptions)
        lines.emplace_back(option.key, flag(option.key) ? u"1" : u"0");
    for (const TypingRuleRow& rule : kTypingRules)
        lines.emplace_back(rule.key, value(rule.key, kRuleValues[0]));
    for (const OptionRow& option : kOptionsAfterTypingRules)
        lines.emplace_back(option.key, flag(option.key) ? u"1" : u"0");
    for (const auto& setting : settings_) {
        // Tested against the lines gathered so far, so a key from the tables is not written twice
        // and an unknown one is carried over in its old order.
        bool known = std::any_of(lines.begin(), lines.end(), [&](const SettingLine& line) {
            return line.first == setting.first;
        });
        if (!known) lines.push_back(setting);
    }
    std::error_code error;
    // A bare file name has no folder to create. The error code keeps a failure from throwing; it
    // is not looked at, and the result is that of the write alone.
    if (!path.parent_path().empty()) std::filesystem::create_directories(path.parent_path(), error);
    return writeSettingLines(path, lines);
}

std::vector<MenuItem> buildMenu(const std::u16string& language, const SettingsFile& settings) {
    std::vector<MenuItem> menu;
    auto addToggle = [&](const OptionRow& option) {
        menu.push_back({MenuItem::Kind::Toggle,
                        narrow(option.key),
                        option.label,
                        settings.flag(option.key),
                        {}});
    };
    for (const OptionRow& option : kOptions) addToggle(option);
    for (const OptionRow& option : kOptionsAfterTypingRules) addToggle(option);
    for (const TypingRuleRow& rule : kTypingRules) {
        if (language != rule.language) continue;
        // The submenu's name is the bare key, without a separator, so menuChoice() answers None if
        // the submenu itself is activated.
        MenuItem submenu{MenuItem::Kind::Submenu, narrow(rule.key), rule.label, false, {}};
        std::u16string current = ruleShown(settings.value(rule.key, kRuleValues[0]));
        // Gives names such as "HindiTypingRule:Anusvar", from which menuChoice() gets back both
        // key and value.
        for (const char16_t* value : kRuleValues)
            submenu.children.push_back({MenuItem::Kind::Radio,
                                        narrow(rule.key) + kRuleSeparator + narrow(value),
                                        narrow(value),
                                        current == value,
                                        {}});
        menu.push_back(submenu);
    }
    menu.push_back({MenuItem::Kind::Action, kShowKeyboard, "Show keyboard", false, {}});
    menu.push_back({MenuItem::Kind::Action, kHelp, "Help", false, {}});
    return menu;
}

// For a toggle, `checked` is the new state and becomes the value. A name that fits nothing gives
// the default choice, None with empty key and value.
MenuChoice menuChoice(const std::string& name, bool checked) {
    if (name == kShowKeyboard) return {MenuChoice::Action::ShowKeyboard, {}, {}};
    if (name == kHelp) return {MenuChoice::Action::ShowHelp, {}, {}};
    for (std::span<const OptionRow> options :
         {std::span<const OptionRow>(kOptions),
          std::span<const OptionRow>(kOptionsAfterTypingRules)})
        for (const OptionRow& option : options)
            if (name == narrow(option.key))
                return {MenuChoice::Action::ChangeSetting, option.key, checked ? u"1" : u"0"};
    size_t separator = name.find(kRuleSeparator);
    // A radio item that is being unchecked changes nothing; the value comes from the one being
    // checked. Otherwise switching from Anusvar to Panchamakshar could write the old rule back.
    if (separator == std::string::npos || !checked) return {};
    std::u16string key = widen(name.substr(0, separator));
    std::u16string value = widen(name.substr(separator + 1));
    bool knownKey = std::any_of(std::begin(kTypingRules), std::end(kTypingRules),
                                [&](const TypingRuleRow& rule) { return key == rule.key; });
    bool knownValue = value == kRuleValues[0] || value == kRuleValues[1];
    // Both halves must be in the tables, so no other key or value gets from an item's name into
    // the settings file.
    if (!knownKey || !knownValue) return {};
    return {MenuChoice::Action::ChangeSetting, key, value};
}

}  // namespace talvorn::desktop
