// The plug-in's settings page as values: what its controls show, and how
// confirming them changes the settings. The window code only moves these
// values into and out of the controls.
#pragma once

#include <array>

#include "indic_engine.h"

namespace talvorn {

constexpr int kFirstLanguageBox = 1000;  // check boxes 1000 to 1023, one per language
constexpr int kDigitsBox = 1025;
constexpr int kFullLettersBox = 1028;
constexpr int kSmartBackspaceBox = 1029;
constexpr int kNormalizedTextBox = 1030;
constexpr int kHindiRuleBox = 1024;
constexpr int kKannadaRuleBox = 1026;
constexpr int kKashmiriRuleBox = 1027;
constexpr int kSettingsPageDialog = 131;

// Check box id to language name; the same ids are the registry's icon ids.
extern const std::array<const char16_t*, 24> kLanguageBoxNames;
// The items of each typing-rule box, in this order.
extern const std::array<const char16_t*, 2> kTypingRuleItems;

struct SettingsPageValues {
    std::array<bool, 24> languageChecked{};
    bool digitInEnglish = false;
    bool outputFullLetter = false;
    bool backspaceEnabled = false;
    bool outputNormalized = false;
    int hindiRule = 0;  // index in kTypingRuleItems; anything but 0 reads as Panchamakshar
    int kannadaRule = 0;
    int kashmiriRule = 0;
};

SettingsPageValues settingsPageValues(const CIndicEngine& engine);

// Stores the values, writes the settings file and rebuilds the rules. Returns whether the file
// was written; the values stay in force either way.
bool applySettingsPage(CIndicEngine& engine, const SettingsPageValues& values);

}  // namespace talvorn
