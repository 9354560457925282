// One typed character in, one edit of the screen out.
#include <algorithm>

#include "indic_engine.h"

namespace talvorn {

namespace {

bool isAsciiLetter(char key) { return (key >= 'A' && key <= 'Z') || (key >= 'a' && key <= 'z'); }

int16_t length16(const Text& text) { return int16_t(text.size()); }

// What a rule matched from state P would make of the newest state, or
// nothing when its condition fails.
struct Outcome {
    Text text;
    int16_t extraBackspaces = 0;
    int16_t syllableCount = 0;
    int16_t clusterSize = 0;
};

const CKeyManagerState kNoState{kChainFillerKey, Text()};

}  // namespace

EditResult CIndicEngine::processKey(uint32_t character, bool ctrl, bool alt) {
    EditResult result;
    if (BackspaceEnabled && character == 8) {
        result = keys_.smartBackspace();
        if (!result.handled) typedUnits_ = std::max(0, typedUnits_ - 1);  // the host deletes one
    } else if (character < 32 || character > 126 || ctrl || alt) {
        reset();
    } else {
        keys_.appendKey(char(character));
        EditResult first = matchRules();
        keys_.composeEntry();
        EditResult second = applyContextRules();
        if (second.handled) result = std::move(second);
        else if (first.handled) result = std::move(first);
        else ++typedUnits_;  // the host lets the key itself through
    }
    return withinScreen(std::move(result));
}

// An edit never deletes text the keyboard did not type since the buffer was
// cleared, and never carries more than the host's record holds.
EditResult CIndicEngine::withinScreen(EditResult edit) {
    if (!edit.handled) return EditResult{};
    edit.backspaces = int16_t(std::clamp<int32_t>(edit.backspaces, 0, typedUnits_));
    if (edit.text.size() > kMaxEditUnits) {
        size_t keep = kMaxEditUnits;
        if (edit.text[keep - 1] >= 0xD800 && edit.text[keep - 1] <= 0xDBFF) --keep;
        edit.text.resize(keep);
    }
    typedUnits_ += int32_t(edit.text.size()) - edit.backspaces;
    return edit;
}

EditResult CIndicEngine::matchRules() {
    CKeyManagerState& newest = keys_.state(0);
    const bool halfLetters = currentLanguage_ && currentLanguage_->outputHalfLetter;
    const int16_t viramaLength = length16(virama_);

    for (const Candidate& candidate : keys_.candidateKeysOfChain()) {
        const RuleTable::List* list = rules_.findPacked(candidate.packedKeys);
        if (!list) continue;
        const int16_t l = candidate.olderKeys;
        bool covered = false;
        for (int16_t q = l; q >= 1 && !covered; --q) covered = keys_.state(q).absorbedKeys == l;
        if (covered) continue;

        CKeyManagerState& oldest = keys_.state(size_t(l));
        CKeyManagerState* before = oldest.previous.get();
        const CKeyManagerState& P = before ? *before : kNoState;
        const bool afterConsonant = P.category == Consonant;

        for (const CRule& rule : *list) {
            Outcome outcome{Text(), 0, P.syllableCount, P.clusterSize};
            switch (rule.kind) {
                case Sign:
                    outcome.text = rule.output;
                    break;
                case VowelSign:
                    if (!afterConsonant) continue;
                    outcome.text = rule.output;
                    if (halfLetters && !P.viramaRemoved) {
                        outcome.extraBackspaces = viramaLength;
                        before->viramaRemoved = true;
                    }
                    break;
                case Vowel:
                case Standalone:
                    outcome.text = rule.output;
                    outcome.syllableCount = int16_t(P.syllableCount + 1);
                    outcome.clusterSize = 1;
                    break;
                case Nukta:
                    if (!afterConsonant) continue;
                    outcome.text = rule.output;
                    if (halfLetters) {
                        outcome.text += virama_;
                        outcome.extraBackspaces = viramaLength;
                    }
                    break;
                case Consonant:
                case ConsonantSign:
                    outcome.text = rule.output;
                    if (rule.kind == Consonant) {
                        if (halfLetters) outcome.text += virama_;
                        else if (afterConsonant) outcome.text.insert(0, virama_);
                    }
                    if (afterConsonant) {
                        outcome.clusterSize = int16_t(P.clusterSize + 1);
                    } else {
                        outcome.syllableCount = int16_t(P.syllableCount + 1);
                        outcome.clusterSize = 1;
                    }
                    break;
                case AfterVowel:
                    if (P.category != Vowel && P.category != VowelSign) continue;
                    break;
                default:
                    outcome.text = rule.output;
                    outcome.syllableCount = 0;
                    outcome.clusterSize = 0;
                    break;
            }

            int16_t backspaces = outcome.extraBackspaces;
            if (l > 0) {
                backspaces = int16_t(backspaces + length16(oldest.text));
                for (int16_t q = int16_t(l - 1); q >= 1; --q) {
                    const CKeyManagerState& state = keys_.state(size_t(q));
                    backspaces = int16_t(backspaces + length16(state.text) - state.backspaces);
                }
            }
            newest.text = outcome.text;
            newest.backspaces = backspaces;
            newest.kind = rule.kind;
            newest.category = rule.category;
            newest.syllableCount = outcome.syllableCount;
            newest.clusterSize = outcome.clusterSize;
            newest.absorbedKeys = l;
            return EditResult{true, backspaces, std::move(outcome.text)};
        }
    }

    if (isAsciiLetter(newest.key)) {
        newest.text.clear();
        if (newest.previous) {
            newest.syllableCount = newest.previous->syllableCount;
            newest.clusterSize = newest.previous->clusterSize;
        }
        return EditResult{true, 0, Text()};
    }
    return EditResult{};
}

EditResult CIndicEngine::applyContextRules() {
    for (const Candidate& candidate : keys_.candidateKeysOfEntries()) {
        const ContextRuleTable::List* list = contextRules_.findPacked(candidate.packedKeys);
        if (!list) continue;
        const int16_t l = candidate.olderKeys;
        bool covered = false;
        for (int16_t k = l; k >= 1 && !covered; --k) covered = keys_.entry(size_t(k)).contextSpan == l;
        if (covered) continue;

        for (const CContextRule& rule : *list) {
            if (rule.minSyllable < 0) return EditResult{};
            const CKeyManagerState& newest = keys_.state(0);
            if (newest.syllableCount >= rule.minSyllable && newest.syllableCount <= rule.maxSyllable &&
                newest.clusterSize >= rule.minCluster && newest.clusterSize <= rule.maxCluster)
                return tryContextRule(rule, l);
        }
    }
    return EditResult{};
}

EditResult CIndicEngine::tryContextRule(const CContextRule& rule, int16_t olderKeys) {
    // Take back the newest `rollback` keys; a rollback beyond the buffer takes back all of it.
    const size_t rollback = size_t(std::clamp<int32_t>(rule.rollback, 0, int32_t(kRememberedKeys)));
    keys_.entry(0).states.clear();
    for (size_t k = rollback > 0 ? rollback - 1 : 0; k >= 1; --k) {
        CKeyEntry& takenBack = keys_.entry(k);
        takenBack.savedStates = std::move(takenBack.states);
        takenBack.states.clear();
    }
    keys_.rebuildChain();

    for (int32_t value : rule.replay) {
        char key;
        if (value > 20) key = char(value);
        else if (value >= 0 && size_t(value) < kRememberedKeys) key = keys_.entry(size_t(value)).key;
        else continue;  // selects no entry of the buffer
        keys_.replayKey(key);
        matchRules();
    }
    keys_.composeEntry();

    CKeyEntry& newest = keys_.entry(0);
    int16_t backspaces = newest.backspaces;
    if (rollback > 1) {
        backspaces = length16(keys_.entry(rollback - 1).text);
        for (size_t k = rollback - 2; k >= 1; --k)
            backspaces = int16_t(backspaces + length16(keys_.entry(k).text) - keys_.entry(k).backspaces);
    }
    newest.contextSpan = olderKeys;
    newest.backspaces = backspaces;
    return EditResult{true, backspaces, newest.text};
}

}  // namespace talvorn
