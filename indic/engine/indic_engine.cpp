#include "indic_engine.h"

#include "language_numbers.h"
#include "rule_sets.h"

namespace talvorn {

const char16_t kAllLanguages[] =
    u"Assamese,Bengali,Bodo,Dogri,Gujarati,Hindi,Kannada,Kashmiri,Konkani,Maithili,Malayalam,"
    u"Manipuri,Marathi,Marathi Modi,Meitei,Nepali,Odia,Punjabi,Sanskrit,Santali,Sindhi,Sora,"
    u"Tamil,Telugu";

CIndicEngine::CIndicEngine(std::filesystem::path settingsPath)
    : settingsPath_(std::move(settingsPath)) {
    loadSettings();
    currentLanguage_ = nullptr;
    virama_.assign(1, u' ');
    reset();
    rebuildLanguageRegistry();
}

CIndicEngine::~CIndicEngine() {
    currentLanguage_ = nullptr;
    languageRegistry_.clear();
    clearRules();
}

void CIndicEngine::reset() {
    keys_.reset();
    typedUnits_ = 0;
    normalizedScreen_.clear();
}

void CIndicEngine::switchLanguage(TextView name) {
    reset();
    auto found = languageRegistry_.find(Text(name));
    if (found == languageRegistry_.end()) return;
    const LanguageRecord& language = found->second;
    if (currentLanguage_ && currentLanguage_->languageNumber == language.languageNumber) return;
    currentLanguage_ = &language;
    addBaseScriptRules();
    addOwnRules(language.languageNumber);
    switch (language.languageNumber) {
        case lang::Kannada: case lang::Malayalam: case lang::Meitei: case lang::Odia:
        case lang::Punjabi: case lang::Sora: case lang::Telugu:
            break;  // scripts without the OM context rule
        default:
            addContextRule(u"OM", 2, 1000, 1, 1000, 2, {1, 45, 0});
    }
    shiftRulesToScript();
}

void CIndicEngine::addOwnRules(int32_t languageNumber) {
    switch (languageNumber) {
        case 1:  // Assamese
            addBengaliScriptRules(*this);
            addRuleList(6, 6, u"r,w#v", u"\u09F0", false);
            break;
        case 2: addBengaliScriptRules(*this); break;
        case 3: addBodoRules(*this); break;
        case 4: addDogriMaithiliRules(*this); break;
        case 5: addGujaratiRules(*this); break;
        case 6: addHindiRules(*this); break;
        case 7: addKannadaRules(*this); break;
        case 8: addKashmiriRules(*this); break;
        case 9: addKonkaniMarathiRules(*this); break;
        case 10: addDogriMaithiliRules(*this); break;
        case 11: addMalayalamRules(*this); break;
        case 12:  // Manipuri
            addBengaliScriptRules(*this);
            addRule(6, 6, u"v#w", u"\u09F1", false);
            break;
        case 13: addKonkaniMarathiRules(*this); break;
        case 14: addModiRules(*this); break;
        case 15: addMeiteiRules(*this); break;
        case 16:  // Nepali
            addRule(7, 7, u"@", u"\u0970", false);
            addRule(7, 7, u"@-#@@", u"@", false);
            addDevanagariSharedRules(*this);
            break;
        case 17: addOdiaRules(*this); break;
        case 18: addPunjabiRules(*this); break;
        case 19: addSanskritRules(*this); break;
        case 20: addSantaliRules(*this); break;
        case 21: addSindhiRules(*this); break;
        case 22: break;  // Sora: the base tables alone
        case 23: addTamilRules(*this); break;
        case 24: addTeluguRules(*this); break;
        default: break;
    }
}

}  // namespace talvorn
