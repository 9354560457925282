/*
 * Translates between the engine's settings and the plain values a settings page shows, in both
 * directions. Languages are a comma-joined list of names in the engine and one flag per check box
 * on the page, and typing rules are names there and indexes here. Applying a page assigns the
 * fields first, then saves, then rebuilds the registry, so both later steps work from the new
 * values.
 */
#include "settings_page.h"

namespace talvorn {

// The position is the check box id less kFirstLanguageBox, so the order must not change: Hindi, at
// index 5, is box 1005.
const std::array<const char16_t*, 24> kLanguageBoxNames = {
    u"Assamese", u"Bengali",      u"Bodo",    u"Dogri",    u"Gujarati",  u"Hindi",
    u"Kannada",  u"Kashmiri",     u"Konkani", u"Maithili", u"Malayalam", u"Manipuri",
    u"Marathi",  u"Marathi Modi", u"Meitei",  u"Nepali",   u"Odia",      u"Punjabi",
    u"Sanskrit", u"Santali",      u"Sindhi",  u"Sora",     u"Tamil",     u"Telugu"};

const std::array<const char16_t*, 2> kTypingRuleItems = {u"Anusvar", u"Panchamakshar"};

namespace {

// Every name but Anusvar, an empty one included, gives 1, so the index always fits the two items.
int ruleIndex(const Text& rule) {
    return rule == u"Anusvar" ? 0 : 1;
}
const char16_t* ruleOf(int index) {
    return index == 0 ? u"Anusvar" : u"Panchamakshar";
}

}  // namespace

SettingsPageValues settingsPageValues(const CIndicEngine& engine) {
    SettingsPageValues values;
    for (TextView name : splitList(engine.SelectedLanguages, u',')) {
        int32_t box = engine.iconIdOf(name);
        // An id outside 1000 to 1023 has no check box and is skipped, which keeps the index inside
        // the array. Such a language drops out of the list at the next apply.
        if (box >= kFirstLanguageBox &&
            box < kFirstLanguageBox + int32_t(values.languageChecked.size()))
            values.languageChecked[size_t(box - kFirstLanguageBox)] = true;
    }
    values.digitInEnglish = engine.DigitInEnglish;
    values.outputFullLetter = engine.OutputFullLetter;
    values.backspaceEnabled = engine.BackspaceEnabled;
    values.outputNormalized = engine.OutputNormalized;
    values.hindiRule = ruleIndex(engine.HindiTypingRule);
    values.kannadaRule = ruleIndex(engine.KannadaTypingRule);
    values.kashmiriRule = ruleIndex(engine.KashmiriTypingRule);
    return values;
}

bool applySettingsPage(CIndicEngine& engine, const SettingsPageValues& values) {
    Text languages;
    for (size_t box = 0; box < values.languageChecked.size(); ++box)
        if (values.languageChecked[box]) languages += Text(u",") + kLanguageBoxNames[box];
    // Each name was added behind a comma, so ",Hindi,Tamil" becomes "Hindi,Tamil"; with nothing
    // checked the list stays empty.
    if (!languages.empty()) languages.erase(0, 1);
    engine.SelectedLanguages = languages;
    engine.DigitInEnglish = values.digitInEnglish;
    engine.OutputFullLetter = values.outputFullLetter;
    engine.BackspaceEnabled = values.backspaceEnabled;
    engine.OutputNormalized = values.outputNormalized;
    engine.setTypingRule(u"Hindi", ruleOf(values.hindiRule));
    engine.setTypingRule(u"Kannada", ruleOf(values.kannadaRule));
    engine.setTypingRule(u"Kashmiri", ruleOf(values.kashmiriRule));
    const bool saved = engine.saveSettings();
    engine.rebuildLanguageRegistry();
    return saved;
}

}  // namespace talvorn
