// What one rule taken on one key left behind: the text it typed, what it
// deleted, and what the next rules read of it. States live by value in the
// entry of the key that made them.
#pragma once

#include <cstdint>

#include "key_text.h"
#include "rule_store.h"

namespace talvorn {

struct CKeyManagerState {
    char key = 0;
    int16_t backspaces = 0;
    int16_t kind = 0;
    int16_t category = 0;
    int16_t syllableCount = 0;
    int16_t clusterSize = 0;
    int16_t absorbedKeys = -1;
    KeyText text;

    // The given key and text, everything else as for a state no rule produced.
    void renew(char newKey, TextView newText) {
        renewFields(newKey);
        text.assign(newText);
    }
    // A key about to be matched, typed (its text is the key) or replayed (no
    // text): rule matching sets every other field, matched or not.
    void beginTyped(char newKey) {
        key = newKey;
        text.assignUnit(char16_t(static_cast<unsigned char>(newKey)));
    }
    void beginReplayed(char newKey) {
        key = newKey;
        text.clear();
    }
    // What a key no rule matched keeps besides its text and counters.
    void setUnmatched() {
        backspaces = kind = category = 0;
        absorbedKeys = -1;
    }

  private:
    void renewFields(char newKey) {
        key = newKey;
        syllableCount = clusterSize = 0;
        setUnmatched();
    }
};

}  // namespace talvorn
