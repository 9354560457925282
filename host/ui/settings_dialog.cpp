/*
 * Translates between stored shortcuts and the values the settings dialog shows. The 48 key choices
 * are numbered by position: one function turns a number into its text, one into a shortcut, and
 * one leads from a shortcut back to its number, so the three must agree on the same ranges. The
 * host page is filled from the settings and later stored back row by row through one shared table,
 * which ties control ids to settings fields.
 */
#include "settings_dialog.h"

namespace talvorn {

namespace {

constexpr int kFirstFunctionKey = 112;  // F1
constexpr int kFunctionKeyCount = 12;
// Letters take 12 to 37 and digits 38 to 47, so resizing one range shifts the next and changes
// kKeyChoiceCount.
constexpr int kFirstLetterChoice = 12;
constexpr int kFirstDigitChoice = 38;

bool isLetterChoice(int index) {
    return index >= kFirstLetterChoice && index < kFirstDigitChoice;
}

}  // namespace

const std::array<ShortcutRow, kShortcutRowCount> kShortcutRows = {{
    {IDC_TOGGLE_CTRL, IDC_TOGGLE_ALT, IDC_TOGGLE_KEY, &TalvornIMESettings::ToggleKey},
    {IDC_KEYBOARD_CTRL, IDC_KEYBOARD_ALT, IDC_KEYBOARD_KEY, &TalvornIMESettings::KeyboardKey},
    {IDC_HELP_CTRL, IDC_HELP_ALT, IDC_HELP_KEY, &TalvornIMESettings::HelpKey},
    {IDC_SETTINGS_CTRL, IDC_SETTINGS_ALT, IDC_SETTINGS_KEY, &TalvornIMESettings::SettingsKey},
    {IDC_MENU_CTRL, IDC_MENU_ALT, IDC_MENU_KEY, &TalvornIMESettings::MenuKey},
    {IDC_EXIT_CTRL, IDC_EXIT_ALT, IDC_EXIT_KEY, &TalvornIMESettings::ExitKey},
}};

std::u16string keyChoiceText(int index) {
    if (index < 0 || index >= kKeyChoiceCount) return {};
    if (index < kFunctionKeyCount) {
        ShortcutKey functionKey;
        functionKey.set(false, false, kFirstFunctionKey + index, false);
        return functionKey.keyText();
    }
    if (isLetterChoice(index))
        return std::u16string(1, char16_t(u'A' + index - kFirstLetterChoice));
    return std::u16string(1, char16_t(u'0' + index - kFirstDigitChoice));
}

// Letters are set in lower case: choice 14 gives 'a' + 14 - 12, which is 'c'. When it returns
// false, the shortcut is left untouched.
bool shortcutForChoice(int index, bool ctrl, bool alt, ShortcutKey& shortcut) {
    if (index < 0 || index >= kKeyChoiceCount) return false;
    if (index < kFunctionKeyCount) {
        shortcut.set(ctrl, alt, kFirstFunctionKey + index, false);
    } else if (isLetterChoice(index)) {
        shortcut.set(ctrl, alt, 'a' + index - kFirstLetterChoice, true);
    } else {
        shortcut.set(ctrl, alt, '0' + index - kFirstDigitChoice, true);
    }
    return true;
}

int choiceOfShortcut(const ShortcutKey& shortcut) {
    const int key = shortcut.key;
    // isChar has to be tested first, because code 112 is F1 as a function key but the letter 'p'
    // as a character, which gives 12 + 112 - 97 = 27.
    if (!shortcut.isChar) {
        const int number = key - kFirstFunctionKey;
        return number >= 0 && number < kFunctionKeyCount ? number : kNoKeyChoice;
    }
    if (key >= 'a' && key <= 'z') return kFirstLetterChoice + key - 'a';
    if (key >= 'A' && key <= 'Z') return kFirstLetterChoice + key - 'A';
    if (key >= '0' && key <= '9') return kFirstDigitChoice + key - '0';
    return kNoKeyChoice;
}

HostPageValues hostPageValues(const TalvornIMESettings& settings) {
    HostPageValues values;
    for (std::size_t row = 0; row < kShortcutRowCount; ++row) {
        const ShortcutKey& shortcut = settings.*kShortcutRows[row].field;
        values.rows[row] = {shortcut.ctrl, shortcut.alt, choiceOfShortcut(shortcut)};
    }
    values.hideKeyboard = settings.HideKeyboard;
    values.blockShortcutKey = settings.BlockShortcutKey;
    values.checkForUpdate = settings.CheckForUpdate;
    values.rememberProgramLanguage = settings.RememberProgramLanguage;
    return values;
}

bool storeHostPage(TalvornIMESettings& settings, const HostPageValues& values) {
    for (std::size_t row = 0; row < kShortcutRowCount; ++row) {
        const ShortcutRowValues& shown = values.rows[row];
        ShortcutKey& field = settings.*kShortcutRows[row].field;
        ShortcutKey stored;
        stored.clear();
        // Without a key choice the new modifiers are joined to the old key, which is read from
        // field before copyFrom replaces it.
        if (!shortcutForChoice(shown.keyChoice, shown.ctrl, shown.alt, stored))
            stored.set(shown.ctrl, shown.alt, field.key, field.isChar);
        field.copyFrom(stored);
    }
    settings.HideKeyboard = values.hideKeyboard;
    settings.BlockShortcutKey = values.blockShortcutKey;
    settings.CheckForUpdate = values.checkForUpdate;
    settings.RememberProgramLanguage = values.rememberProgramLanguage;
    // The settings in memory are already changed at this point, so they keep the new values even
    // when save returns false.
    return settings.save();
}

std::vector<KeyboardTab> keyboardTabs(const KeyboardManager& keyboards, WindowHandle parent) {
    std::vector<KeyboardTab> tabs;
    for (const auto& [name, keyboard] : keyboards.keyboards()) {
        WindowHandle page = keyboard->getSettingsDialog(parent);
        if (page == nullptr) continue;
        tabs.push_back({page, keyboard->getKBName() + kKeyboardTabSuffix});
    }
    return tabs;
}

}  // namespace talvorn
