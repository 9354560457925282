#include "language_sheet.h"

#include <unicode/uchar.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <map>
#include <tuple>

#include "language_samples.h"
#include "typist.h"
#include "utf.h"

namespace talvorn::assets {

namespace {

constexpr size_t kMaxConjuncts = 12;

enum class Section { Vowel, Consonant, Sign, Symbol };

// Types key sequences into a fresh line each time, as a user would after
// moving the cursor.
class LineTypist {
  public:
    explicit LineTypist(CIndicEngine& engine) : engine_(engine) {}

    Text typed(std::string_view keys) const {
        engine_.reset();
        Typist typist(
            [this](uint32_t c, bool ctrl, bool alt) { return engine_.processKey(c, ctrl, alt); });
        typist.typeKeys(keys);
        engine_.reset();
        return typist.screen();
    }

  private:
    CIndicEngine& engine_;
};

bool hasKind(const std::vector<CRule>& rules, int16_t kind) {
    return std::any_of(rules.begin(), rules.end(), [&](const CRule& r) { return r.kind == kind; });
}

bool hasAscii(TextView text) {
    return std::any_of(text.begin(), text.end(), [](char16_t unit) { return unit < 128; });
}

// A key that leaves itself on the screen has no text of the script there.
Text scriptTextOnly(Text text) {
    return hasAscii(text) ? Text() : text;
}

// A consonant sign that begins with a letter is a consonant that joins without
// a virama (as Gurmukhi's do); one that begins with a mark (the virama of a
// ya-phala, a yakash) is a sign.
bool isLetterConsonantSign(const CRule& rule) {
    if (rule.kind != ConsonantSign || rule.category != Consonant || rule.output.empty())
        return false;
    UChar32 first = 0;
    int32_t at = 0;
    U16_NEXT(rule.output.data(), at, int32_t(rule.output.size()), first);
    return u_isalpha(first);
}

Section sectionOf(const std::vector<CRule>& rules) {
    if (hasKind(rules, Vowel)) return Section::Vowel;
    if (hasKind(rules, Consonant) || std::any_of(rules.begin(), rules.end(), isLetterConsonantSign))
        return Section::Consonant;
    // A rule that counts as a symbol to the key after it is listed with the
    // symbols, whatever it does before (the rupee sign, which inside a word
    // gives way to the letters).
    if (std::all_of(rules.begin(), rules.end(),
                    [](const CRule& r) { return r.kind == Symbol || r.category == Symbol; }))
        return Section::Symbol;
    return Section::Sign;
}

std::string asciiKey(TextView key) {
    std::string ascii;
    for (char16_t unit : key) ascii.push_back(unit < 128 ? char(unit) : '?');
    return ascii;
}

struct KeyedRules {
    std::string key;
    Section section;
    bool standalone;  // typed on its own, never after a consonant
};

std::vector<KeyedRules> typedKeysOf(const CIndicEngine& engine) {
    RuleTable rules = engine.rules();
    std::vector<KeyedRules> keys;
    rules.forEach([&](TextView key, std::vector<CRule>& list) {
        // A key with a character no typing reaches serves context rules only.
        const bool typable = std::all_of(key.begin(), key.end(),
                                         [](char16_t unit) { return unit > 32 && unit < 127; });
        if (!list.empty() && !key.empty() && typable)
            keys.push_back({asciiKey(key), sectionOf(list), hasKind(list, Standalone)});
    });
    std::sort(keys.begin(), keys.end(), [](const KeyedRules& a, const KeyedRules& b) {
        return std::make_tuple(a.key.size(), a.key) < std::make_tuple(b.key.size(), b.key);
    });
    return keys;
}

// Rows of keys that type the same texts, in the script's order of those texts.
class RowGrouper {
  public:
    void add(std::string key, Text alone, Text afterConsonant) {
        groups_[{std::move(alone), std::move(afterConsonant)}].push_back(std::move(key));
    }

    // Rows of the script's texts come before rows of Latin characters.
    std::vector<SheetRow> rows() const {
        std::vector<SheetRow> rows;
        for (const auto& [texts, keys] : groups_)
            rows.push_back({keys, texts.first, texts.second, {}});
        std::stable_sort(rows.begin(), rows.end(), [](const SheetRow& a, const SheetRow& b) {
            return !hasAscii(a.alone) && hasAscii(b.alone);
        });
        return rows;
    }

  private:
    std::map<std::pair<Text, Text>, std::vector<std::string>> groups_;
};

std::string sampleConsonantKey(const std::vector<KeyedRules>& keys, const LineTypist& typist) {
    std::string first;
    for (const KeyedRules& key : keys) {
        if (key.section != Section::Consonant) continue;
        if (key.key == "k") return key.key;
        if (first.empty() || typist.typed(key.key) < typist.typed(first)) first = key.key;
    }
    return first;
}

std::string inherentVowelKey(const CIndicEngine& engine) {
    for (const char16_t* key : {u"a", u"o"}) {
        const std::vector<CRule>* rules = engine.rules().find(key);
        if (!rules) continue;
        for (const CRule& rule : *rules)
            if (rule.kind == VowelSign && rule.output.empty()) return asciiKey(key);
    }
    return {};
}

bool isJoiner(const Text& text) {
    return text == u"\u200C" || text == u"\u200D";
}

void addRuleRows(LanguageSheet& sheet, const std::vector<KeyedRules>& keys,
                 const LineTypist& typist) {
    RowGrouper vowels, consonants, signs, symbols, joiners;
    const Text consonant = typist.typed(sheet.sampleConsonantKey);
    for (const KeyedRules& key : keys) {
        const Text typed = typist.typed(key.key);
        if (isJoiner(typed)) {
            joiners.add(key.key, typed, {});
            continue;
        }
        const Text alone = scriptTextOnly(typed);
        Text after = key.standalone
                         ? Text()
                         : scriptTextOnly(typist.typed(sheet.sampleConsonantKey + key.key));
        if (after == consonant) after.clear();
        switch (key.section) {
            case Section::Vowel:
                vowels.add(key.key, alone, after);
                break;
            case Section::Consonant:
                consonants.add(key.key, alone, {});
                break;
            case Section::Symbol:
                symbols.add(key.key, typed, {});
                break;
            case Section::Sign:
                if (!alone.empty() || !after.empty()) signs.add(key.key, alone, after);
                break;
        }
    }
    sheet.vowels = vowels.rows();
    sheet.consonants = consonants.rows();
    sheet.signs = signs.rows();
    sheet.symbols = symbols.rows();
    sheet.joiners = joiners.rows();
    for (SheetRow& row : sheet.joiners)
        row.note = row.alone == u"\u200C" ? "zero width non-joiner" : "zero width joiner";
}

// The longer keys that begin with one key of a row and type something else
// than the row's other keys followed by the same keys (Ri is no र followed
// by i, as ri is), leaving out the row's own keys and its letter again.
std::vector<std::pair<std::string, Text>> longerKeysOf(const std::string& key, const SheetRow& row,
                                                       const std::vector<KeyedRules>& keys,
                                                       const LineTypist& typist) {
    std::vector<std::pair<std::string, Text>> longer;
    for (const KeyedRules& each : keys) {
        if (each.key.size() <= key.size() || each.key.compare(0, key.size(), key) != 0) continue;
        const std::string rest = each.key.substr(key.size());
        // An h after a consonant key is its aspirate all over the keyboard.
        if (rest == "h") continue;
        if (std::find(row.keys.begin(), row.keys.end(), each.key) != row.keys.end()) continue;
        const Text typed = typist.typed(each.key);
        if (typed == row.alone) continue;
        const bool differs =
            std::all_of(row.keys.begin(), row.keys.end(), [&](const std::string& other) {
                return other == key || typist.typed(other + rest) != typed;
            });
        if (differs) longer.push_back({each.key, typed});
    }
    return longer;
}

// A row whose keys type the same letter lists first the keys that type it
// wherever they stand; a key that also begins longer keys comes after them.
// When no key of the row works everywhere, the row stays as it was.
void orderRunIns(LanguageSheet& sheet, std::vector<SheetRow>& rows,
                 const std::vector<KeyedRules>& keys, const LineTypist& typist) {
    for (SheetRow& row : rows) {
        if (row.keys.size() < 2) continue;
        std::vector<std::string> ordered;
        std::vector<LanguageSheet::RunIn> runIns;
        for (const std::string& key : row.keys) {
            auto longer = longerKeysOf(key, row, keys, typist);
            if (longer.empty())
                ordered.push_back(key);
            else
                runIns.push_back({key, row.alone, std::move(longer)});
        }
        if (ordered.empty() || runIns.empty()) continue;
        for (LanguageSheet::RunIn& runIn : runIns) {
            ordered.push_back(runIn.key);
            sheet.runIns.push_back(std::move(runIn));
        }
        row.keys = std::move(ordered);
    }
}

// Letters that are the first key of longer keys but type nothing by themselves.
void addSilentLetters(LanguageSheet& sheet, const std::vector<KeyedRules>& keys,
                      const LineTypist& typist) {
    for (const KeyCap& cap : sheet.keyCaps) {
        const bool letter =
            (cap.key >= 'a' && cap.key <= 'z') || (cap.key >= 'A' && cap.key <= 'Z');
        if (!letter || !typist.typed(std::string(1, cap.key)).empty()) continue;
        std::string longer;
        for (const KeyedRules& key : keys)
            if (key.key.size() > 1 && key.key[0] == cap.key && key.section != Section::Symbol)
                longer += (longer.empty() ? "" : " ") + key.key;
        if (!longer.empty())
            sheet.silentLetters.push_back({{std::string(1, cap.key)}, {}, {}, longer});
    }
}

void addKeyCaps(LanguageSheet& sheet, const LineTypist& typist) {
    for (char key = 33; key < 127; ++key) {
        Text text = typist.typed(std::string(1, key));
        if (text == Text(1, char16_t(key))) text.clear();
        sheet.keyCaps.push_back({key, text});
    }
}

void addConjuncts(LanguageSheet& sheet, const LineTypist& typist) {
    if (sheet.virama.empty()) return;
    for (std::string_view candidate : conjunctCandidates()) {
        if (sheet.conjuncts.size() == kMaxConjuncts) break;
        std::string keys = std::string(candidate) + sheet.inherentVowelKey;
        Text text = typist.typed(keys);
        bool seen = std::any_of(sheet.conjuncts.begin(), sheet.conjuncts.end(),
                                [&](const SheetRow& row) { return row.alone == text; });
        if (!seen && text.find(sheet.virama) != Text::npos)
            sheet.conjuncts.push_back({{keys}, text, {}, {}});
    }
}

void addExamples(LanguageSheet& sheet, const LanguageSamples& samples, const LineTypist& typist) {
    for (const ExampleWord& word : samples.examples)
        sheet.examples.push_back(
            {{std::string(word.keys)}, typist.typed(word.keys), {}, std::string(word.meaning)});
}

// A note names keys in braces; each {keys} becomes the text those keys type.
std::string withTypedTexts(std::string_view note, const LineTypist& typist) {
    std::string out;
    for (size_t at = 0; at < note.size();) {
        const size_t open = note.find('{', at);
        const size_t close = open == std::string_view::npos ? open : note.find('}', open);
        if (close == std::string_view::npos) {
            out += note.substr(at);
            break;
        }
        out += note.substr(at, open - at);
        out += toUtf8(typist.typed(note.substr(open + 1, close - open - 1)));
        at = close + 1;
    }
    return out;
}

}  // namespace

std::string helpNameOf(TextView language) {
    std::string name = "talvornindic-" + asciiKey(language.substr(0, language.find(u' ')));
    std::transform(name.begin(), name.end(), name.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
    return name;
}

LanguageSheet buildSheet(TextView language) {
    CIndicEngine engine{std::filesystem::path()};
    engine.rebuildLanguageRegistry();
    engine.switchLanguage(language);
    LanguageSheet sheet;
    const LanguageSamples* samples = samplesFor(language);
    if (!engine.currentLanguage() || engine.currentLanguage()->name != language || !samples)
        return sheet;
    const LineTypist typist(engine);
    const std::vector<KeyedRules> keys = typedKeysOf(engine);
    sheet.language = Text(language);
    sheet.iconId = engine.currentLanguage()->iconId;
    sheet.halfLetters = engine.currentLanguage()->outputHalfLetter;
    sheet.script = samples->script;
    sheet.fontFamily = samples->fontFamily;
    sheet.helpName = helpNameOf(language);
    sheet.iconText = typist.typed(samples->iconKeys);
    sheet.virama = engine.virama();
    sheet.sampleConsonantKey = sampleConsonantKey(keys, typist);
    sheet.inherentVowelKey = inherentVowelKey(engine);
    addKeyCaps(sheet, typist);
    addRuleRows(sheet, keys, typist);
    orderRunIns(sheet, sheet.consonants, keys, typist);
    addSilentLetters(sheet, keys, typist);
    addConjuncts(sheet, typist);
    addExamples(sheet, *samples, typist);
    for (std::string_view note : samples->notes)
        sheet.notes.push_back(withTypedTexts(note, typist));
    return sheet;
}

std::vector<LanguageSheet> buildAllSheets() {
    CIndicEngine engine{std::filesystem::path()};
    std::vector<LanguageSheet> sheets;
    const Text names = engine.languageNames();
    for (TextView name : splitList(names, u',')) sheets.push_back(buildSheet(name));
    return sheets;
}

}  // namespace talvorn::assets
