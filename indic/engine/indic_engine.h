// The plug-in's one engine object: settings, language registry, the rule
// tables of the current language and the key buffer. It returns edits and
// never touches the platform.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "compiled_rules.h"
#include "key_manager.h"
#include "language_registry.h"
#include "normalized_screen.h"
#include "rule_store.h"

namespace talvorn {

struct LanguageRecord {
    Text name;
    int32_t languageNumber = 0;
    int32_t blockOffset = 0;
    bool outputHalfLetter = false;
    int32_t iconId = 0;
    const LanguageRow* row = nullptr;  // the fixed facts the record was made from
};

extern const char16_t kAllLanguages[];  // the 24 names joined by ","

// What one edit may carry: the host's record has room for nine characters.
constexpr size_t kMaxEditUnits = 9;

class CIndicEngine {
  public:
    // Reads its settings from settingsPath; an empty path reads no file.
    explicit CIndicEngine(std::filesystem::path settingsPath);
    ~CIndicEngine();
    CIndicEngine(const CIndicEngine&) = delete;
    CIndicEngine& operator=(const CIndicEngine&) = delete;

    // Settings (stored in talvornindic.ini).
    Text SelectedLanguages = kAllLanguages;
    bool DigitInEnglish = false;
    bool OutputFullLetter = false;
    bool BackspaceEnabled = false;
    Text HindiTypingRule = u"Anusvar";
    Text KannadaTypingRule = u"Anusvar";
    Text KashmiriTypingRule = u"Anusvar";
    bool OutputNormalized = false;  // the screen is kept in normalisation form C

    void loadSettings();
    // Returns whether the file was written.
    bool saveSettings() const;
    void setTypingRule(TextView language, TextView value);
    const std::filesystem::path& settingsPath() const { return settingsPath_; }

    // Language registry and switching.
    void rebuildLanguageRegistry();
    void switchLanguage(TextView name);
    int32_t iconIdOf(TextView name) const;
    Text languageNames() const;  // all names in registry order, joined by ","
    const LanguageRecord* currentLanguage() const { return currentLanguage_; }
    int32_t languageNumber() const {
        return currentLanguage_ ? currentLanguage_->languageNumber : 0;
    }

    // Keystrokes.
    EditResult processKey(uint32_t character, bool ctrl, bool alt);
    void reset();

    // Rule store: the only way the rule tables are written.
    void addRule(RuleKind kind, RuleKind category, TextView keys, TextView output,
                 bool shiftToScript);
    void addRuleList(RuleKind kind, RuleKind category, TextView list, TextView base,
                     bool shiftToScript);
    void addContextRule(TextView keys, int16_t minSyllable, int16_t maxSyllable, int16_t minCluster,
                        int16_t maxCluster, int16_t rollback, ReplaySteps replay);
    void removeRule(RuleKind kind, TextView keys);
    void replaceRuleOutput(RuleKind category, TextView key, TextView output);
    void shiftRulesToScript();
    void clearRules();

    // The skeleton every language starts from, as the current language's row selects it.
    void addBaseScriptRules();

    const RuleTable& rules() const { return store_.rules(); }
    const ContextRuleTable& contextRules() const { return store_.contextRules(); }
    const Text& virama() const { return store_.virama(); }
    void setVirama(Text virama) {
        store_.setVirama(std::move(virama));
        keyRulesStale_ = true;
    }
    const CKeyManager& keyBuffer() const { return keys_; }

  private:
    struct Outcome {
        bool viramaBefore = false;
        bool viramaAfter = false;
        bool dropLeadingVirama = false;
        bool producesText = true;
        int16_t extraBackspaces = 0;
        int16_t syllableCount = 0;
        int16_t clusterSize = 0;
    };
    bool ruleApplies(const CompiledRule& rule, const CKeyManagerState& before, int16_t olderKeys,
                     Outcome& outcome) const;
    void takeRule(const CompiledRule& rule, const Outcome& outcome, int16_t olderKeys,
                  CKeyManagerState& newest);
    bool textBeforeCandidateShown(int16_t olderKeys) const;
    int16_t replacedLength(int16_t olderKeys) const;
    // Fills the newest state, the key's; false when the key passes through.
    bool matchRules(CKeyManagerState& newest);
    bool matchShortReplay(CKeyManagerState& newest);
    void matchReplayedKey(CKeyManagerState& replayed);
    // Fills the edit when a context rule fires on the newest key.
    bool applyContextRules(CKeyEntry& typed, bool firstPassHandled, EditResult& edit);
    EditResult undoLastKey();
    void applyContextRule(const CompiledContextRule& rule, int16_t olderKeys, bool firstPassHandled,
                          CKeyEntry& newest, EditResult& edit);
    bool replayedKey(ReplayStep step, char& key) const;
    size_t replayFirstMatches(std::span<const ReplayStep> steps, size_t rollback);
    void compileKeyRules();
    void setCurrentLanguage(const LanguageRecord* language);
    TextView typingRuleOf(const LanguageRow& row) const;
    void keepWithinScreen(EditResult& edit);
    void keepHandledWithinScreen(EditResult& edit);
    EditResult editOfKey(uint32_t character, bool ctrl, bool alt);  // before normalising
    EditResult normalizedEditOfKey(uint32_t character, bool ctrl, bool alt);
    EditResult editOfTypedKey(char key);  // a printable ASCII key

    std::filesystem::path settingsPath_;
    std::map<Text, LanguageRecord> languageRegistry_;
    RuleStore store_;         // built on a language switch
    CompiledRules keyRules_;  // what the key path reads: the store, compiled
    bool keyRulesStale_ = true;
    const LanguageRecord* currentLanguage_ = nullptr;
    bool halfLetters_ = false;  // the current language's outputHalfLetter
    CKeyManager keys_;
    // What the last rule matching found for the chain's keys.
    uint32_t chainHistory_ = 0;
    CandidateRecords chainRecords_{};
    // Units the keyboard has put on the screen since the key buffer was last
    // cleared; no edit deletes more than this.
    int32_t typedUnits_ = 0;
    NormalizedScreen normalizedScreen_;
};

}  // namespace talvorn
