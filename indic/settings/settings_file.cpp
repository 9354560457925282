// talvornindic.ini: the eight settings of the plug-in.
#include "indic_engine.h"
#include "settings_lines.h"

namespace talvorn {

namespace {

// Carries the plug-in's settings between the engine's members and key=value lines in the file at
// settingsPath_. Loading assigns a member only when its key turns up, so a missing key leaves the
// present value, an unknown key is ignored and the last of repeated keys wins. Changing a typing
// rule touches memory alone and lasts beyond the run only once saveSettings writes it.
bool isTrue(const Text& value) {
    // Only the first character counts: "1" and "10" are true, while "true", " 1" and an empty
    // value are false.
    return !value.empty() && value[0] == u'1';
}
Text flag(bool value) {
    return value ? u"1" : u"0";
}

}  // namespace

// One line a setting, in the order the file is written.
// clang-format off
void CIndicEngine::loadSettings() {
    readSettingLines(settingsPath_, [this](const Text& key, const Text& value) {
        if (key == u"SelectedLanguages") SelectedLanguages = value;
        else if (key == u"HindiTypingRule") HindiTypingRule = value;
        else if (key == u"KannadaTypingRule") KannadaTypingRule = value;
        else if (key == u"KashmiriTypingRule") KashmiriTypingRule = value;
        else if (key == u"DigitInEnglish") DigitInEnglish = isTrue(value);
        else if (key == u"BackspaceEnabled") BackspaceEnabled = isTrue(value);
        else if (key == u"OutputFullLetter") OutputFullLetter = isTrue(value);
        else if (key == u"OutputNormalized") OutputNormalized = isTrue(value);
    });
}

// The file is replaced whole, so lines with unknown keys do not survive a save. Returns false when
// the path is empty or the file cannot be opened.
bool CIndicEngine::saveSettings() const {
    return writeSettingLines(settingsPath_, {
                                         {u"SelectedLanguages", SelectedLanguages},
                                         {u"DigitInEnglish", flag(DigitInEnglish)},
                                         {u"OutputFullLetter", flag(OutputFullLetter)},
                                         {u"BackspaceEnabled", flag(BackspaceEnabled)},
                                         {u"HindiTypingRule", HindiTypingRule},
                                         {u"KannadaTypingRule", KannadaTypingRule},
                                         {u"KashmiriTypingRule", KashmiriTypingRule},
                                         {u"OutputNormalized", flag(OutputNormalized)},
                                     });
}
// clang-format on

void CIndicEngine::setTypingRule(TextView language, TextView value) {
    // Names match exactly, case included; another language changes nothing and gets no error.
    if (language == u"Hindi")
        HindiTypingRule = Text(value);
    else if (language == u"Kannada")
        KannadaTypingRule = Text(value);
    else if (language == u"Kashmiri")
        KashmiriTypingRule = Text(value);
}

}  // namespace talvorn
