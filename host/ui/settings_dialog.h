// The settings dialog as values: the 48 key choices of a shortcut row, the host page's rows and
// options, and the tabs the keyboards contribute. The window code only moves these values into
// and out of the controls.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "keyboard.h"
#include "keyboard_manager.h"
#include "resource.h"
#include "shortcut_key.h"
#include "talvorn_ime_settings.h"

namespace talvorn {

inline constexpr const char16_t* kHostTabText = u"TalvornIME Settings";
inline constexpr const char16_t* kKeyboardTabSuffix = u" Settings";

// Every key box holds F1 to F12, then A to Z, then 0 to 9.
inline constexpr int kKeyChoiceCount = 48;
inline constexpr int kNoKeyChoice = -1;

std::u16string keyChoiceText(int index);
// The shortcut of a choice with the two modifiers; false for an index outside 0 to 47.
bool shortcutForChoice(int index, bool ctrl, bool alt, ShortcutKey& shortcut);
// The choice a shortcut shows, or kNoKeyChoice for a key that has none (a punctuation
// character from a hand-edited file, the cleared key).
int choiceOfShortcut(const ShortcutKey& shortcut);

// One shortcut row of the host page: its Ctrl box, Alt box and key box, and its field.
struct ShortcutRow {
    int ctrlBox;
    int altBox;
    int keyBox;
    ShortcutKey TalvornIMESettings::*field;
};
inline constexpr std::size_t kShortcutRowCount = 6;
extern const std::array<ShortcutRow, kShortcutRowCount> kShortcutRows;

struct ShortcutRowValues {
    bool ctrl = false;
    bool alt = false;
    int keyChoice = kNoKeyChoice;
};

// What the host page's controls show, rows in the order of kShortcutRows.
struct HostPageValues {
    std::array<ShortcutRowValues, kShortcutRowCount> rows{};
    bool hideKeyboard = false;
    bool blockShortcutKey = false;
    bool checkForUpdate = false;
    bool rememberProgramLanguage = false;
};

HostPageValues hostPageValues(const TalvornIMESettings& settings);
// Stores the page into the settings and writes the configuration file; returns whether it
// was written. A row without a key choice keeps its previous key, so that the file never
// holds a shortcut it cannot express.
bool storeHostPage(TalvornIMESettings& settings, const HostPageValues& values);

// A tab after the host's own: a keyboard's page window and its tab text.
struct KeyboardTab {
    WindowHandle page = nullptr;
    std::u16string text;
};

// Asks every keyboard, in the manager's order, for its page with `parent` as parent window;
// keyboards without a page get no tab.
std::vector<KeyboardTab> keyboardTabs(const KeyboardManager& keyboards, WindowHandle parent);

}  // namespace talvorn
