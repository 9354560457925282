// A language's typing vocabulary as the help shows it, read from the engine's
// rule tables and typed through the engine, so that every text in it is what
// the keys really give.
#pragma once

#include <string>
#include <vector>

#include "indic_engine.h"

namespace talvorn::assets {

// One line of a help table: the keys (alternatives giving the same text), what
// they type on an empty line, and what they type after the sample consonant.
struct SheetRow {
    std::vector<std::string> keys;
    Text alone;
    Text afterConsonant;
    std::string note;
};

// What a single printable key types on its own; empty when it types nothing of
// the script.
struct KeyCap {
    char key;
    Text text;
};

struct LanguageSheet {
    Text language;
    int32_t iconId = 0;
    bool halfLetters = false;
    std::string script;
    std::string fontFamily;
    std::string helpName;  // the page and picture name without extension
    Text iconText;
    Text virama;
    std::string sampleConsonantKey;
    std::string inherentVowelKey;
    std::vector<KeyCap> keyCaps;
    std::vector<SheetRow> vowels;
    std::vector<SheetRow> consonants;
    std::vector<SheetRow> signs;
    std::vector<SheetRow> symbols;
    std::vector<SheetRow> conjuncts;
    std::vector<SheetRow> joiners;  // keys that type a zero width (non-)joiner alone
    std::vector<SheetRow> examples;
    std::vector<std::string> notes;  // what a user of the language should know beyond the tables
    // Where a letter has two keys and one of them also begins longer keys that
    // type something else (R of Ri): that key, the letter, and the longer keys
    // with what they type. The row lists the key that works everywhere first.
    struct RunIn {
        std::string key;
        Text letter;
        std::vector<std::pair<std::string, Text>> longer;
    };
    std::vector<RunIn> runIns;
    std::vector<SheetRow>
        silentLetters;  // a letter that types nothing alone; note: the keys it begins
};

// The help name the plug-in gives a language: "talvornindic-" and the name up
// to its first space, in lower case.
std::string helpNameOf(TextView language);

// Builds the sheet of a registered language with the engine's default settings.
LanguageSheet buildSheet(TextView language);

// All 24 sheets in registry order.
std::vector<LanguageSheet> buildAllSheets();

}  // namespace talvorn::assets
