/*
 * Keeps the language registry, the editable rule store and the compiled tables that typing reads
 * in step. A switch looks the name up in the registry, fills the store with the base script's
 * rules and then the language's own, shifts them to its script and compiles the result. The
 * editing methods change the store alone and mark the compiled tables stale. The current language
 * is a pointer into the registry, so it is dropped before the registry is cleared.
 */
#include "indic_engine.h"

namespace talvorn {

const char16_t kAllLanguages[] =
    u"Assamese,Bengali,Bodo,Dogri,Gujarati,Hindi,Kannada,Kashmiri,Konkani,Maithili,Malayalam,"
    u"Manipuri,Marathi,Marathi Modi,Meitei,Nepali,Odia,Punjabi,Sanskrit,Santali,Sindhi,Sora,"
    u"Tamil,Telugu";

CIndicEngine::CIndicEngine(std::filesystem::path settingsPath)
    : settingsPath_(std::move(settingsPath)) {
    // Settings come first: building the registry reads OutputFullLetter, and the switch that ends
    // it reads the typing rules and DigitInEnglish.
    loadSettings();
    setCurrentLanguage(nullptr);
    store_.setVirama(u" ");
    reset();
    rebuildLanguageRegistry();
}

CIndicEngine::~CIndicEngine() {
    setCurrentLanguage(nullptr);
    languageRegistry_.clear();
    clearRules();
}

// With typedUnits_ at 0, no later edit can delete text that was on the screen before this call.
void CIndicEngine::reset() {
    keys_.reset();
    typedUnits_ = 0;
    normalizedScreen_.clear();
}

void CIndicEngine::rebuildLanguageRegistry() {
    // Copied by value, since clearing the registry destroys the record that holds the name.
    Text previous = currentLanguage_ ? currentLanguage_->name : Text(u"Hindi");
    // Also makes the switch at the end build the rules again: with the old language still current,
    // its equal number would end that switch early.
    setCurrentLanguage(nullptr);
    languageRegistry_.clear();
    for (const LanguageRow& row : languageRows()) {
        bool halfLetters = row.halfLetters == HalfLetters::UnlessFullLetters && !OutputFullLetter;
        languageRegistry_.emplace(
            row.name, LanguageRecord{row.name, row.languageNumber, row.blockOffset, halfLetters,
                                     row.iconId, &row});
    }
    switchLanguage(previous);
}

int32_t CIndicEngine::iconIdOf(TextView name) const {
    auto found = languageRegistry_.find(Text(name));
    return found == languageRegistry_.end() ? 0 : found->second.iconId;
}

// The map keeps its names sorted, so Marathi comes before Marathi Modi whatever the order of the
// rows.
Text CIndicEngine::languageNames() const {
    Text names;
    for (const auto& [name, record] : languageRegistry_) {
        if (!names.empty()) names += u',';
        names += name;
    }
    return names;
}

// The view points into the setting's own string, so it holds only until that setting changes; a
// row without a typing rule gets an empty view.
TextView CIndicEngine::typingRuleOf(const LanguageRow& row) const {
    switch (row.typingRule) {
        case TypingRule::Hindi:
            return HindiTypingRule;
        case TypingRule::Kannada:
            return KannadaTypingRule;
        case TypingRule::Kashmiri:
            return KashmiriTypingRule;
        case TypingRule::None:
            break;
    }
    return TextView();
}

// The key buffer is cleared even when the name is unknown or the language is already current; in
// both cases the rules stay as they are.
void CIndicEngine::switchLanguage(TextView name) {
    reset();
    auto found = languageRegistry_.find(Text(name));
    if (found == languageRegistry_.end()) return;
    const LanguageRecord& language = found->second;
    if (currentLanguage_ && currentLanguage_->languageNumber == language.languageNumber) return;
    setCurrentLanguage(&language);
    // Must come before any other rules, because it empties the store first.
    addBaseScriptRules();
    const LanguageRow& row = *language.row;
    if (row.ownRules)
        row.ownRules(
            store_, RuleContext{row, language.outputHalfLetter, typingRuleOf(row), DigitInEnglish});
    // Added before the shift and the compile, so that both cover it. Its rollback of 2 spans both
    // keys of OM.
    if (row.omContextRule) addContextRule(u"OM", 2, 1000, 1, 1000, 2, {k1, '-', k0});
    shiftRulesToScript();
    compileKeyRules();
}

void CIndicEngine::setCurrentLanguage(const LanguageRecord* language) {
    currentLanguage_ = language;
    halfLetters_ = language && language->outputHalfLetter;
}

// Compiling overwrites the records of the language before in place, so matches found earlier must
// not outlive it.
void CIndicEngine::compileKeyRules() {
    keyRules_.compile(store_);
    keyRulesStale_ = false;
    keys_.forgetMatches();
}

void CIndicEngine::addBaseScriptRules() {
    clearRules();
    if (!currentLanguage_) return;
    const base::Tables& tables = currentLanguage_->row->base;
    store_.setVirama(base::viramaOf(tables.virama));
    base::addBaseScriptRules(store_, tables, DigitInEnglish);
}

// Typing tables keep the old rules until compileKeyRules runs.
void CIndicEngine::addRule(RuleKind kind, RuleKind category, TextView keys, TextView output,
                           bool shiftToScript) {
    store_.addRule(kind, category, keys, output, shiftToScript);
    keyRulesStale_ = true;
}

void CIndicEngine::addRuleList(RuleKind kind, RuleKind category, TextView list, TextView base,
                               bool shiftToScript) {
    store_.addRuleList(kind, category, list, base, shiftToScript);
    keyRulesStale_ = true;
}

void CIndicEngine::addContextRule(TextView keys, int16_t minSyllable, int16_t maxSyllable,
                                  int16_t minCluster, int16_t maxCluster, int16_t rollback,
                                  ReplaySteps replay) {
    store_.addContextRule(keys, minSyllable, maxSyllable, minCluster, maxCluster, rollback,
                          std::move(replay));
    keyRulesStale_ = true;
}

void CIndicEngine::removeRule(RuleKind kind, TextView keys) {
    store_.removeRule(kind, keys);
    keyRulesStale_ = true;
}

void CIndicEngine::replaceRuleOutput(RuleKind category, TextView key, TextView output) {
    store_.replaceRuleOutput(category, key, output);
    keyRulesStale_ = true;
}

// With no current language the offset is 0.
void CIndicEngine::shiftRulesToScript() {
    store_.shiftToScript(currentLanguage_ ? currentLanguage_->blockOffset : 0);
    keyRulesStale_ = true;
}

void CIndicEngine::clearRules() {
    store_.clear();
    keyRulesStale_ = true;
}

}  // namespace talvorn
