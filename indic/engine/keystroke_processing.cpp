// One typed character in, one edit of the screen out.
#include <algorithm>
#include <bit>

#include "indic_engine.h"
#include "utf16_cut.h"

namespace talvorn {

namespace {

bool isAsciiLetter(char key) {
    return (key >= 'A' && key <= 'Z') || (key >= 'a' && key <= 'z');
}

// The candidate lengths whose bits (2l) are set in a mask of
// CandidateRecords::withRules, longest first: l keys besides the newest.
int16_t longestCandidate(uint32_t mask) {
    return int16_t((31 - std::countl_zero(mask)) / 2);
}

}  // namespace

// An edit never deletes text the keyboard did not type since the buffer was
// cleared, and never carries more than the host's record holds.
void CIndicEngine::keepWithinScreen(EditResult& edit) {
    if (!edit.handled) {
        edit.backspaces = 0;
        edit.text.clear();
        return;
    }
    keepHandledWithinScreen(edit);
}

// The same for an edit known to be handled; inlined into the key path, where
// a call cost a twentieth of a key.
[[gnu::always_inline]] inline void CIndicEngine::keepHandledWithinScreen(EditResult& edit) {
    edit.backspaces = int16_t(std::clamp<int32_t>(edit.backspaces, 0, typedUnits_));
    if (edit.text.size() > kMaxEditUnits) [[unlikely]]
        edit.text.resize(utf16CutLength(edit.text, kMaxEditUnits));
    typedUnits_ += int32_t(edit.text.size()) - edit.backspaces;
}

// Inlined into its two callers: a call of its own cost a tenth of the key path.
[[gnu::always_inline]] inline EditResult CIndicEngine::editOfKey(uint32_t character, bool ctrl,
                                                                 bool alt) {
    if (keyRulesStale_) compileKeyRules();
    if (BackspaceEnabled && character == 8 && !ctrl && !alt) return undoLastKey();
    if (character < 32 || character > 126 || ctrl || alt) {
        reset();  // Ctrl+Backspace and Alt+Backspace too: applications delete a word with them
        return EditResult{};
    }
    return editOfTypedKey(char(character));
}

// One edit object through every path, so that it is built where the caller wants it.
[[gnu::always_inline]] inline EditResult CIndicEngine::editOfTypedKey(char key) {
    CKeyEntry& typed = keys_.appendKey(key);
    const bool matched = matchRules(typed.states[0]);
    // The entry's one state is its text (appendKey left it uncomposed).
    typed.backspaces = typed.states[0].backspaces;
    EditResult result;
    if (!applyContextRules(typed, matched, result)) {
        if (!matched) {
            ++typedUnits_;  // the host lets the key itself through
            return result;
        }
        // The first pass's edit: the newest entry holds just its state.
        result.handled = true;
        result.backspaces = typed.states[0].backspaces;
        result.text = typed.states[0].text;
    }
    keepHandledWithinScreen(result);
    return result;
}

EditResult CIndicEngine::processKey(uint32_t character, bool ctrl, bool alt) {
    if (OutputNormalized) return normalizedEditOfKey(character, ctrl, alt);
    return editOfKey(character, ctrl, alt);
}

// With OutputNormalized the edit becomes the one for the normalised screen.
EditResult CIndicEngine::normalizedEditOfKey(uint32_t character, bool ctrl, bool alt) {
    return normalizedScreen_.follow(character, ctrl, alt, editOfKey(character, ctrl, alt));
}

EditResult CIndicEngine::undoLastKey() {
    EditResult result = keys_.smartBackspace();
    keepWithinScreen(result);
    if (result.handled && result.backspaces == 0 && result.text.empty()) {
        // Nothing the undo could show: the application deletes instead, and
        // what the keys remember no longer matches the screen.
        reset();
        return EditResult{};
    }
    if (!result.handled) typedUnits_ = std::max(0, typedUnits_ - 1);  // the host deletes one
    return result;
}

// How a rule taken after state P shapes the newest state, or false when its
// condition does not hold.
// olderKeys: the candidate's keys besides the newest, which tell whether P's
// trailing virama is still on the screen.
// Inlined: a call for each rule tried cost more than most rules' conditions.
[[gnu::always_inline]] inline bool CIndicEngine::ruleApplies(const CompiledRule& rule,
                                                             const CKeyManagerState& P,
                                                             int16_t olderKeys,
                                                             Outcome& outcome) const {
    const bool afterConsonant = P.category == Consonant;
    const bool halfLetters = halfLetters_;
    outcome = Outcome{};
    outcome.syllableCount = P.syllableCount;
    outcome.clusterSize = P.clusterSize;
    // Tested in the order of how often rules are tried: a jump table's one
    // indirect jump was harder to predict than these.
    const int16_t kind = rule.kind;
    if (kind == Consonant || kind == ConsonantSign) {
        if (kind == Consonant) {
            outcome.viramaAfter = halfLetters;
            outcome.viramaBefore = afterConsonant && !halfLetters;
        } else if (halfLetters) {
            // A sign that joins the consonant before through the virama
            // it begins with; a consonant that still ends in its virama
            // lends its own, and with no consonant before there is nothing
            // to join. In half letters the sign ends in a virama.
            const bool afterLetter = afterConsonant || P.category == VowelSign;
            const TextView virama = keyRules_.virama();
            const bool viramaEnds =
                TextView(P.text).ends_with(virama) && textBeforeCandidateShown(olderKeys);
            outcome.viramaAfter = true;
            outcome.dropLeadingVirama = !afterLetter || viramaEnds;
        }
        if (afterConsonant) {
            outcome.clusterSize = int16_t(P.clusterSize + 1);
        } else {
            outcome.syllableCount = int16_t(P.syllableCount + 1);
            outcome.clusterSize = 1;
        }
        return true;
    }
    if (kind == VowelSign) {
        if (!afterConsonant) return false;
        if (halfLetters && textBeforeCandidateShown(olderKeys))
            outcome.extraBackspaces = length16(keyRules_.virama());
        return true;
    }
    if (kind == Vowel || kind == Standalone) {
        outcome.syllableCount = int16_t(P.syllableCount + 1);
        outcome.clusterSize = 1;
        return true;
    }
    if (kind == Sign) return true;
    if (kind == Nukta) {
        if (!afterConsonant) return false;
        outcome.viramaAfter = halfLetters;
        outcome.extraBackspaces = halfLetters ? length16(keyRules_.virama()) : int16_t(0);
        return true;
    }
    if (kind == AfterVowel) {
        outcome.producesText = false;
        return P.category == Vowel || P.category == VowelSign;
    }
    outcome.syllableCount = outcome.clusterSize = 0;
    return true;
}

// Whether the end of the text of the state before the candidate is still on
// the screen: none of the candidate's older keys deleted into it. This is read
// from the remembered keys alone, so an undone key, which is no longer among
// them, leaves the virama it took away restored.
bool CIndicEngine::textBeforeCandidateShown(int16_t olderKeys) const {
    int32_t typedSince = 0;
    for (int16_t q = olderKeys; q >= 1; --q) {
        const CKeyManagerState& state = keys_.state(size_t(q));
        if (state.backspaces > typedSince) return false;
        typedSince += length16(state.text) - state.backspaces;
    }
    return true;
}

// What the candidate's older keys left on the screen, which the new text replaces.
int16_t CIndicEngine::replacedLength(int16_t olderKeys) const {
    if (olderKeys == 0) return 0;
    int16_t length = length16(keys_.state(size_t(olderKeys)).text);
    for (int16_t q = int16_t(olderKeys - 1); q >= 1; --q) {
        const CKeyManagerState& state = keys_.state(size_t(q));
        length = int16_t(length + length16(state.text) - state.backspaces);
    }
    return length;
}

// The newest state as the rule makes it, with the outcome ruleApplies gave.
[[gnu::always_inline]] inline void CIndicEngine::takeRule(const CompiledRule& rule,
                                                          const Outcome& outcome, int16_t l,
                                                          CKeyManagerState& newest) {
    if (outcome.producesText) {
        TextView output = keyRules_.output(rule);
        if (outcome.dropLeadingVirama && output.starts_with(keyRules_.virama()))
            output.remove_prefix(keyRules_.virama().size());
        if (outcome.viramaBefore) {
            newest.text.assignPadded(keyRules_.virama());
            newest.text.appendPadded(output);
        } else {
            newest.text.assignPadded(output);
        }
    } else {
        newest.text.clear();
        if (outcome.viramaBefore) newest.text.appendPadded(keyRules_.virama());
    }
    if (outcome.viramaAfter) newest.text.appendPadded(keyRules_.virama());
    newest.backspaces = int16_t(outcome.extraBackspaces + replacedLength(l));
    newest.kind = rule.kind;
    newest.category = rule.category;
    newest.syllableCount = outcome.syllableCount;
    newest.clusterSize = outcome.clusterSize;
    newest.absorbedKeys = l;
}

// Inlined, as are the context rules: as calls their frames cost an eighth of the key path.
[[gnu::always_inline]] inline bool CIndicEngine::matchRules(CKeyManagerState& newest) {
    chainHistory_ = keys_.chainKeys();
    chainRecords_ = keyRules_.findCandidates(chainHistory_);
    for (uint32_t candidates = chainRecords_.withRules(); candidates;) {
        const int16_t l = longestCandidate(candidates);
        candidates &= ~(1u << (2 * l));
        bool covered = false;
        for (int16_t q = l; q >= 1 && !covered; --q) covered = keys_.state(q).absorbedKeys == l;
        if (covered) continue;

        // The chain always reaches past the four newest states.
        const CKeyManagerState& before = keys_.state(size_t(l) + 1);
        Outcome outcome;
        for (const CompiledRule& rule : keyRules_.rules(*chainRecords_.byOlderKeys[size_t(l)])) {
            if (!ruleApplies(rule, before, l, outcome)) continue;
            takeRule(rule, outcome, l, newest);
            return true;
        }
    }

    newest.setUnmatched();
    if (isAsciiLetter(newest.key)) {
        newest.text.clear();
        const CKeyManagerState& previous = keys_.state(1);
        newest.syllableCount = previous.syllableCount;
        newest.clusterSize = previous.clusterSize;
        return true;  // swallowed: handled, typing nothing
    }
    newest.syllableCount = newest.clusterSize = 0;
    return false;
}

// The state matchRules makes for a replayed key in the commonest case, found
// more directly: the key's only candidates are itself and its pair with the
// key before, and the first rule of the longer one that has rules applies.
// False, with nothing changed, in any other case. A context rule's replay
// is most often such a key: a chillu's *, Meitei's final K, the vowel that
// turns a chillu back.
[[gnu::always_inline]] inline bool CIndicEngine::matchShortReplay(CKeyManagerState& newest) {
    const uint32_t history = keys_.chainKeys();
    const KeyRecords* single = nullptr;
    const KeyRecords* pair = nullptr;
    if (!keyRules_.findShortCandidates(history, single, pair)) return false;
    int16_t olderKeys = 1;
    const KeyRecords* records = pair;
    if (!(pair->present & KeyRecords::kHasRules) || keys_.state(1).absorbedKeys == 1) {
        olderKeys = 0;  // no pair, or one whose key the key before took up
        records = single;
    }
    if (!(records->present & KeyRecords::kHasRules)) return false;
    const CompiledRule& rule = keyRules_.rules(*records)[0];
    Outcome outcome;
    if (!ruleApplies(rule, keys_.state(size_t(olderKeys) + 1), olderKeys, outcome)) return false;
    chainHistory_ = history;
    takeRule(rule, outcome, olderKeys, newest);
    return true;
}

[[gnu::always_inline]] inline void CIndicEngine::matchReplayedKey(CKeyManagerState& replayed) {
    if (!matchShortReplay(replayed)) matchRules(replayed);
}

[[gnu::always_inline]] inline bool CIndicEngine::applyContextRules(CKeyEntry& typed,
                                                                   bool firstPassHandled,
                                                                   EditResult& edit) {
    // The entries' keys are the chain's unless a context rule replayed keys
    // among them: then they are looked up again.
    const bool sameKeys = keys_.entryKeys() == chainHistory_;
    if (sameKeys ? chainRecords_.withContextRules() == 0
                 : !keyRules_.contextRulesMayEndIn(keys_.entryKeys()))
        return false;  // most keys
    const CandidateRecords found =
        sameKeys ? chainRecords_ : keyRules_.findCandidates(keys_.entryKeys());
    for (uint32_t candidates = found.withContextRules(); candidates;) {
        const int16_t l = longestCandidate(candidates);
        candidates &= ~(1u << (2 * l));
        bool covered = false;
        for (int16_t k = l; k >= 1 && !covered; --k)
            covered = keys_.entry(size_t(k)).contextSpan == l;
        if (covered) continue;

        for (const CompiledContextRule& rule :
             keyRules_.contextRules(*found.byOlderKeys[size_t(l)])) {
            if (rule.minSyllable < 0) return false;
            const CKeyManagerState& newest = typed.states[0];
            if (newest.syllableCount >= rule.minSyllable &&
                newest.syllableCount <= rule.maxSyllable && newest.clusterSize >= rule.minCluster &&
                newest.clusterSize <= rule.maxCluster) {
                applyContextRule(rule, l, firstPassHandled, typed, edit);
                return true;
            }
        }
    }
    return false;
}

// Replaying keys the rule took back, oldest first and unchanged, on the chain
// they were matched on makes the states they made then: those are copied
// instead of matched again. Gives how many steps were replayed so.
[[gnu::always_inline]] inline size_t CIndicEngine::replayFirstMatches(
    std::span<const ReplayStep> steps, size_t rollback) {
    size_t replayed = 0;
    bool onlyState = true;
    while (onlyState && replayed < steps.size() && replayed + 1 < rollback) {
        char key = 0;
        if (!replayedKey(steps[replayed], key) ||
            !keys_.replayFirstMatch(rollback - 1 - replayed, key, onlyState))
            break;
        ++replayed;
    }
    return replayed;
}

// The key a replay step types, or false when it selects no entry of the buffer.
bool CIndicEngine::replayedKey(ReplayStep step, char& key) const {
    if (step.source == ReplayStep::Character) {
        key = char(step.value);
        return true;
    }
    if (step.value >= kRememberedKeys) return false;
    key = keys_.entry(step.value).key;
    return true;
}

void CIndicEngine::applyContextRule(const CompiledContextRule& rule, int16_t olderKeys,
                                    bool firstPassHandled, CKeyEntry& newest, EditResult& edit) {
    // Take back the newest `rollback` keys.
    const size_t rollback = size_t(rule.rollback);
    const std::span<const ReplayStep> steps = keyRules_.replay(rule);
    size_t firstStep = 0;
    char key = 0;
    const bool keyReplayed = !steps.empty() && replayedKey(steps[0], key);
    if (rollback <= 1 && keyReplayed) {
        CKeyManagerState* retyped = nullptr;
        if (firstPassHandled && key == newest.key) {
            // Replaying the typed key alone on the same chain makes the state the
            // first pass made: that state stays, with the chain built on it.
            keys_.keepFirstMatch(newest, 0);
            firstStep = 1;
        } else if (steps.size() == 1 && (retyped = keys_.retypeNewest(newest, key))) {
            // One key typed in place of the typed one, on the same chain.
            matchReplayedKey(*retyped);
            firstStep = 1;
        }
    }
    if (firstStep == 0) {
        newest.firstMatchAt = CKeyEntry::kNoFirstMatch;
        // A chillu or a final consonant turned back: its key as first matched.
        if (rollback == 2 && keyReplayed && keys_.takeBackToFirstMatch(newest, key)) {
            firstStep = 1;
        } else {
            keys_.takeBack(rollback);
            firstStep = replayFirstMatches(steps, rollback);
        }
    }
    for (ReplayStep step : steps.subspan(firstStep)) {
        if (!replayedKey(step, key)) continue;
        matchReplayedKey(keys_.replayKey(newest, key));
    }
    keys_.composeEntry(newest);

    int16_t backspaces = newest.backspaces;
    if (rollback > 1) {
        backspaces = length16(keys_.entry(rollback - 1).text());
        for (size_t k = rollback - 2; k >= 1; --k)
            backspaces =
                int16_t(backspaces + length16(keys_.entry(k).text()) - keys_.entry(k).backspaces);
    }
    newest.contextSpan = olderKeys;
    newest.backspaces = backspaces;
    edit.handled = true;
    edit.backspaces = backspaces;
    edit.text = newest.text();
}

}  // namespace talvorn
