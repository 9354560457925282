// Properties of the engine over random key sequences, in every language with
// every combination of the settings:
// - an edit never deletes more than the keyboard itself typed since the last
//   reset, so the user's own text is never touched (and, under the sanitizer
//   build, no key sequence crashes, leaks or runs into undefined behaviour);
// - an edit deletes only the text of the keys its rule may replace, and
//   besides at most the virama right before it;
// - with smart backspace on, one Backspace right after a key restores the
//   screen as it was before that key.
// Every sequence comes from its own seed; a failure prints the seed, the
// language, the settings and the keys in the notation replayKeys() reads.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "screen_table.h"
#include "typing.h"

namespace talvorn::testing {
namespace {

struct Key {
    uint32_t character;
    bool ctrl = false;
    bool alt = false;
};

// Keys as text that pastes into a C++ literal: printable ASCII stands for
// itself ("<" is written <LT>, "\\" and "\"" escaped), Backspace is \b, and
// anything else is in angle brackets: <CR> <TAB> <ESC> <DEL> <C-x> <A-x> <U+XXXX>.
struct NamedKey {
    uint32_t character;
    std::string_view name;
};
constexpr NamedKey kNamedKeys[] = {{'<', "LT"}, {13, "CR"}, {9, "TAB"}, {27, "ESC"}, {127, "DEL"}};

std::string keyText(const Key& key) {
    if (key.ctrl || key.alt)
        return std::string(key.ctrl ? "<C-" : "<A-") + char(key.character) + ">";
    for (const NamedKey& named : kNamedKeys)
        if (named.character == key.character) return "<" + std::string(named.name) + ">";
    if (key.character == 8 || key.character == '\\' || key.character == '"')
        return keysText(std::string(1, char(key.character)));
    if (key.character >= 32 && key.character <= 126) return std::string(1, char(key.character));
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "<U+%04X>", unsigned(key.character));
    return buffer;
}

std::string keysText(const std::vector<Key>& keys) {
    std::string text;
    for (const Key& key : keys) text += keyText(key);
    return text;
}

Key keyNamed(std::string_view name) {
    for (const NamedKey& named : kNamedKeys)
        if (named.name == name) return Key{named.character};
    if (name.starts_with("C-")) return Key{uint32_t(name[2]), true, false};
    if (name.starts_with("A-")) return Key{uint32_t(name[2]), false, true};
    return Key{uint32_t(std::stoul(std::string(name.substr(2)), nullptr, 16))};  // U+XXXX
}

std::vector<Key> replayKeys(std::string_view text) {
    std::vector<Key> keys;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '<') {
            keys.push_back(Key{uint32_t(uint8_t(text[i]))});
            continue;
        }
        const size_t end = text.find('>', i + 2);
        keys.push_back(keyNamed(text.substr(i + 1, end - i - 1)));
        i = end;
    }
    return keys;
}

// Random keys, mostly whole rule keys of the language and letters, sometimes
// any printable character, Backspace, or a key that clears the engine's
// buffer (Enter, Tab, Escape, Delete, a Ctrl or Alt chord, a non-ASCII character).
class KeyGenerator {
  public:
    KeyGenerator(uint32_t seed, const std::vector<Text>& ruleKeys)
        : random_(seed), ruleKeys_(ruleKeys) {}

    std::vector<Key> sequence(size_t length) {
        std::vector<Key> keys;
        while (keys.size() < length) append(keys);
        keys.resize(length);
        return keys;
    }

    Key printable() {
        if (chance(60) && !ruleKeys_.empty()) {
            const Text& key = ruleKeys_[pick(ruleKeys_.size())];
            return Key{key[pick(key.size())]};
        }
        return Key{uint32_t(32 + pick(95))};
    }

  private:
    void append(std::vector<Key>& keys) {
        const size_t roll = pick(100);
        if (roll < 62 && !ruleKeys_.empty()) {
            for (char16_t c : ruleKeys_[pick(ruleKeys_.size())]) keys.push_back(Key{c});
        } else if (roll < 76) {
            keys.push_back(Key{uint32_t(pick(2) ? 'a' + pick(26) : 'A' + pick(26))});
        } else if (roll < 83) {
            keys.push_back(Key{uint32_t(32 + pick(95))});
        } else if (roll < 96) {
            keys.push_back(Key{8});
        } else {
            keys.push_back(clearingKey());
        }
    }

    Key clearingKey() {
        static constexpr uint32_t kControls[] = {13, 9, 27, 127};
        static constexpr uint32_t kNonAscii[] = {0x00E9, 0x0915, 0x20AC, 0xD83D};
        switch (pick(4)) {
            case 0:
                return Key{kControls[pick(4)]};
            case 1:
                return Key{uint32_t('a' + pick(26)), true, false};
            case 2:
                return Key{uint32_t('a' + pick(26)), false, true};
            default:
                return Key{kNonAscii[pick(4)]};
        }
    }

    size_t pick(size_t count) {
        return std::uniform_int_distribution<size_t>(0, count - 1)(random_);
    }
    bool chance(size_t percent) { return pick(100) < percent; }

    std::mt19937 random_;
    const std::vector<Text>& ruleKeys_;
};

// The typed keys of every rule and context rule, so the generator uses the language's vocabulary.
std::vector<Text> ruleKeysOf(CIndicEngine& engine) {
    std::set<Text> keys;
    engine.rules().forEach([&](TextView key, const auto&) {
        if (!key.empty()) keys.emplace(key);
    });
    engine.contextRules().forEach([&](TextView key, const auto&) {
        if (!key.empty()) keys.emplace(key);
    });
    return {keys.begin(), keys.end()};
}

struct Configuration {
    std::string name;
    Settings settings;
};

// Every combination of the three boolean settings and the three typing rules.
std::vector<Configuration> allConfigurations(bool smartBackspaceOnly) {
    std::vector<Configuration> all;
    for (int bits = 0; bits < 64; ++bits) {
        auto rule = [&](int bit) { return (bits & bit) ? u"Panchamakshar" : u"Anusvar"; };
        Settings s{.digitsLatin = (bits & 1) != 0,
                   .fullLetters = (bits & 2) != 0,
                   .smartBackspace = smartBackspaceOnly || (bits & 4) != 0,
                   .hindiRule = rule(8),
                   .kannadaRule = rule(16),
                   .kashmiriRule = rule(32)};
        if (smartBackspaceOnly && (bits & 4)) continue;
        std::string name = std::string("DigitInEnglish=") + (s.digitsLatin ? "1" : "0") +
                           " OutputFullLetter=" + (s.fullLetters ? "1" : "0") +
                           " BackspaceEnabled=" + (s.smartBackspace ? "1" : "0") +
                           " HindiTypingRule=" + utf8(s.hindiRule) +
                           " KannadaTypingRule=" + utf8(s.kannadaRule) +
                           " KashmiriTypingRule=" + utf8(s.kashmiriRule);
        all.push_back(Configuration{name, s});
    }
    return all;
}

const std::vector<std::u16string> kLanguages = {
    u"Assamese", u"Bengali",      u"Bodo",    u"Dogri",    u"Gujarati",  u"Hindi",
    u"Kannada",  u"Kashmiri",     u"Konkani", u"Maithili", u"Malayalam", u"Manipuri",
    u"Marathi",  u"Marathi Modi", u"Meitei",  u"Nepali",   u"Odia",      u"Punjabi",
    u"Sanskrit", u"Santali",      u"Sindhi",  u"Sora",     u"Tamil",     u"Telugu",
};

// The base seed; TALVORN_PROPERTY_SEED chooses another run of sequences.
uint32_t baseSeed() {
    const char* chosen = std::getenv("TALVORN_PROPERTY_SEED");
    return chosen ? uint32_t(std::strtoul(chosen, nullptr, 10)) : 20261218u;
}

uint32_t sequenceSeed(size_t configuration, size_t sequence, const std::u16string& language) {
    uint32_t seed = baseSeed() ^ uint32_t(configuration * 7919u + sequence * 104729u);
    for (char16_t c : language) seed = seed * 31u + c;
    return seed;
}

// The host's side of an edit on a text that began with the user's own words.
// The keyboard may only delete what it typed (or let through) since the
// engine last cleared its buffer; everything before that is protected.
class Screen {
  public:
    static constexpr char16_t kUserText[] = u"USER";
    static constexpr size_t kUserLength = std::size(kUserText) - 1;

    // Applies the edit of one key; returns what went wrong, or an empty text.
    std::string apply(const Key& key, const EditResult& edit, bool smartBackspace) {
        if (edit.handled) return applyEdit(edit);
        if (key.ctrl || key.alt) {
            protectAll();  // a chord types nothing here and clears the buffer
        } else if (key.character == 8) {
            if (text_.size() <= kUserLength) userTextReached_ = true;
            if (!text_.empty()) text_.pop_back();
            protected_ = std::min(protected_, text_.size());
            if (!smartBackspace) protectAll();
        } else if (key.character >= 32 && key.character <= 126) {
            text_ += char16_t(key.character);
        } else {
            if (key.character == 13)
                text_ += u'\n';
            else if (key.character == 9)
                text_ += u'\t';
            else if (key.character > 127)
                text_ += char16_t(key.character);
            protectAll();
        }
        return {};
    }

    const std::u16string& text() const { return text_; }
    // The user's words are intact unless the user's own Backspace went into them.
    bool userTextIntact() const { return userTextReached_ || text_.starts_with(kUserText); }

  private:
    std::string applyEdit(const EditResult& edit) {
        const size_t typed = text_.size() - protected_;
        if (edit.backspaces < 0)
            return "negative backspace count " + std::to_string(edit.backspaces);
        if (size_t(edit.backspaces) > typed)
            return std::to_string(edit.backspaces) + " backspaces, but the keyboard typed only " +
                   std::to_string(typed) + " units since the last reset";
        if (edit.text.size() > kMaxEditUnits)
            return "edit of " + std::to_string(edit.text.size()) +
                   " units does not fit the host's record";
        text_.resize(text_.size() - size_t(edit.backspaces));
        text_ += edit.text;
        return {};
    }

    void protectAll() { protected_ = text_.size(); }

    std::u16string text_ = kUserText;
    size_t protected_ = text_.size();
    bool userTextReached_ = false;
};

// Where the text of each key typed since the buffer was cleared begins on the
// screen. A rule replaces the text of at most three older keys, a context rule
// takes back at most three keys, an undo removes the text of the newest key
// and the one before it; besides, an edit may only remove the virama right
// before that text (the virama a vowel sign takes away).
class KeyWindow {
  public:
    explicit KeyWindow(std::u16string virama) : virama_(std::move(virama)) {}

    // Checks a handled edit against the screen before it; returns the fault, or an empty text.
    std::string check(const Key& key, const EditResult& edit, const std::u16string& before) const {
        const bool undo = key.character == 8;
        const size_t window = undo ? 2 : 3;
        if (undo && starts_.empty()) return {};
        size_t lowest = before.size();
        for (size_t i = starts_.size() > window ? starts_.size() - window : 0; i < starts_.size();
             ++i)
            lowest = std::min(lowest, starts_[i]);
        const size_t kept =
            before.size() - std::min<size_t>(before.size(), size_t(edit.backspaces));
        if (kept >= lowest) return {};
        if (lowest - kept == virama_.size() && before.compare(kept, virama_.size(), virama_) == 0)
            return {};
        return std::to_string(edit.backspaces) + " backspaces reach " +
               std::to_string(lowest - kept) +
               " units before the text of the keys the edit may replace, deleting " +
               describe(std::u16string_view(before).substr(kept, lowest - kept));
    }

    void record(const Key& key, const EditResult& edit, size_t lengthBefore) {
        if (edit.handled && key.character == 8) {
            if (!starts_.empty()) starts_.pop_back();
        } else if (edit.handled) {
            starts_.push_back(lengthBefore -
                              std::min<size_t>(lengthBefore, size_t(edit.backspaces)));
        } else if (!key.ctrl && !key.alt && key.character >= 32 && key.character <= 126) {
            starts_.push_back(lengthBefore);
        } else {
            starts_.clear();  // the buffer was cleared, or the host deleted a character itself
        }
    }

  private:
    std::u16string virama_;
    std::vector<size_t> starts_;  // oldest first
};

std::string failureContext(uint32_t seed, const std::u16string& language,
                           const Configuration& configuration, const std::vector<Key>& keys) {
    return "seed " + std::to_string(seed) + ", language " + utf8(language) + ", " +
           configuration.name + ", keys \"" + keysText(keys) + "\"";
}

// Types the keys into a fresh screen; returns the first fault as a message.
std::string typeOntoUserText(CIndicEngine& engine, const std::vector<Key>& keys,
                             bool checkWindow = false) {
    engine.reset();
    Screen screen;
    KeyWindow window(engine.virama());
    for (size_t i = 0; i < keys.size(); ++i) {
        const Key& key = keys[i];
        const std::u16string before = screen.text();
        const EditResult edit = engine.processKey(key.character, key.ctrl, key.alt);
        std::string fault = screen.apply(key, edit, engine.BackspaceEnabled);
        if (checkWindow && fault.empty() && edit.handled) fault = window.check(key, edit, before);
        window.record(key, edit, before.size());
        if (!fault.empty() || !screen.userTextIntact())
            return "at key " + std::to_string(i) + " (" + keyText(key) +
                   "): " + (fault.empty() ? "the user's text was changed" : fault) +
                   "; screen before " + describe(before) + ", after " + describe(screen.text());
    }
    return {};
}

// Sizes chosen to keep the native run at a few seconds and the sanitizer run well under a minute.
constexpr size_t kSequencesPerConfiguration = 18;
constexpr size_t kKeysPerSequence = 40;
constexpr size_t kUndoSequencesPerConfiguration = 48;

class RandomKeys : public ::testing::TestWithParam<std::u16string> {};

void typeRandomKeys(const std::u16string& language, bool checkWindow) {
    const auto configurations = allConfigurations(false);
    for (size_t c = 0; c < configurations.size(); ++c) {
        auto engine = makeEngine(language, configurations[c].settings);
        const std::vector<Text> ruleKeys = ruleKeysOf(*engine);
        for (size_t s = 0; s < kSequencesPerConfiguration; ++s) {
            const uint32_t seed = sequenceSeed(c, s, language);
            const std::vector<Key> keys = KeyGenerator(seed, ruleKeys).sequence(kKeysPerSequence);
            const std::string fault = typeOntoUserText(*engine, keys, checkWindow);
            if (!fault.empty()) {
                ADD_FAILURE() << failureContext(seed, language, configurations[c], keys) << "\n"
                              << fault;
                break;
            }
        }
    }
}

TEST_P(RandomKeys, EditsNeverReachBeyondWhatTheKeyboardTyped) {
    typeRandomKeys(GetParam(), false);
}

// The edits of a key stay within the text of the keys its rule may replace.
class RandomKeyWindow : public ::testing::TestWithParam<std::u16string> {};

TEST_P(RandomKeyWindow, EditsReplaceOnlyTheTextOfTheirKeys) {
    typeRandomKeys(GetParam(), true);
}

// Types the keys, the last of them printable, then one Backspace; returns the
// fault, or an empty text when the screen is the one before the last key. An
// undo that could show nothing (the key typed nothing, or it replaced text of
// a key the buffer has forgotten) lets the Backspace reach the application.
std::string undoOfLastKey(CIndicEngine& engine, const std::vector<Key>& keys) {
    engine.reset();
    Screen screen;
    for (size_t i = 0; i + 1 < keys.size(); ++i)
        screen.apply(keys[i], engine.processKey(keys[i].character, keys[i].ctrl, keys[i].alt),
                     true);
    const std::u16string before = screen.text();
    const Key& last = keys.back();
    std::string fault = screen.apply(last, engine.processKey(last.character, false, false), true);
    const std::u16string afterKey = screen.text();
    if (!fault.empty()) return fault;
    const EditResult undo = engine.processKey(8, false, false);
    if (!undo.handled && (afterKey == before || keys.size() > kRememberedKeys)) return {};
    fault = screen.apply(Key{8}, undo, true);
    if (fault.empty() && screen.text() != before)
        fault = "Backspace after " + keyText(last) + " left " + describe(screen.text()) +
                ", expected " + describe(before) + " (the key had made it " + describe(afterKey) +
                ")";
    return fault;
}

TEST_P(RandomKeys, SmartBackspaceUndoesTheLastKey) {
    const std::u16string& language = GetParam();
    const auto configurations = allConfigurations(true);
    for (size_t c = 0; c < configurations.size(); ++c) {
        auto engine = makeEngine(language, configurations[c].settings);
        const std::vector<Text> ruleKeys = ruleKeysOf(*engine);
        for (size_t s = 0; s < kUndoSequencesPerConfiguration; ++s) {
            const uint32_t seed = sequenceSeed(c, s + 1000, language);
            KeyGenerator generator(seed, ruleKeys);
            std::vector<Key> keys = generator.sequence(s % 16);
            keys.push_back(generator.printable());
            const std::string fault = undoOfLastKey(*engine, keys);
            if (!fault.empty()) {
                keys.push_back(Key{8});
                ADD_FAILURE() << failureContext(seed, language, configurations[c], keys) << "\n"
                              << fault;
                break;
            }
        }
    }
}

// The screen after typing the keys, each key's edit applied; false when the
// Backspace at undoAt was not handled (nothing was left to undo).
bool screenAfter(CIndicEngine& engine, const std::vector<Key>& keys, std::u16string& screenText,
                 size_t undoAt = SIZE_MAX) {
    engine.reset();
    Screen screen;
    for (size_t i = 0; i < keys.size(); ++i) {
        const Key& key = keys[i];
        const EditResult edit = engine.processKey(key.character, key.ctrl, key.alt);
        if (i == undoAt && !edit.handled) return false;
        screen.apply(key, edit, true);
    }
    screenText = screen.text();
    return true;
}

// An undo restores the engine's state, not only the screen: typing on after
// it gives what typing on without the undone key gives.
TEST_P(RandomKeys, TypingOnAfterAnUndoIsAsIfTheKeyWasNeverTyped) {
    const std::u16string& language = GetParam();
    const auto configurations = allConfigurations(true);
    for (size_t c = 0; c < configurations.size(); ++c) {
        auto engine = makeEngine(language, configurations[c].settings);
        const std::vector<Text> ruleKeys = ruleKeysOf(*engine);
        for (size_t s = 0; s < kUndoSequencesPerConfiguration; ++s) {
            const uint32_t seed = sequenceSeed(c, s, language) ^ 0x5bd1e995u;
            KeyGenerator generator(seed, ruleKeys);
            std::vector<Key> without = generator.sequence(1 + s % 12);
            std::vector<Key> with = without;
            with.push_back(generator.printable());
            with.push_back(Key{8});
            const size_t undoAt = with.size() - 1;
            for (const Key& next : generator.sequence(1 + s % 6)) {
                with.push_back(next);
                without.push_back(next);
            }
            std::u16string expected, typed;
            screenAfter(*engine, without, expected);
            if (!screenAfter(*engine, with, typed, undoAt)) continue;
            if (typed != expected) {
                ADD_FAILURE() << failureContext(seed, language, configurations[c], with) << "\n"
                              << "left " << describe(typed) << ", without the undone key "
                              << describe(expected);
                break;
            }
        }
    }
}

struct Finding {
    const char* seed;
    std::u16string language;
    Settings settings;
    std::string keys;  // in the notation of keyText, ending in the key to undo
};

void expectUndoRestores(const Finding& finding) {
    auto engine = makeEngine(finding.language, finding.settings);
    EXPECT_EQ(undoOfLastKey(*engine, replayKeys(finding.keys)), "")
        << "found with seed " << finding.seed << ": " << utf8(finding.language) << " keys "
        << keysText(replayKeys(finding.keys)) << "\\b";
}

// Cases the property found in the engine, now mended: the key to undo had
// deleted more than the previous key's text, and the undo must type that back
// too, including what the previous key had itself deleted.
TEST(RandomKeyFindings, UndoRestoresTextBeyondThePreviousKey) {
    const Settings smart{.smartBackspace = true};
    const Finding findings[] = {
        {"3366408645", u"Marathi Modi", smart, "Li-"},  // "i" typed one unit, "Li-" replaced two
        {"3366408645", u"Hindi", smart, "Li-"},         // the same in Devanagari
        {"2401719368", u"Hindi", smart, "kanch"},       // "nch" took back three keys
        {"1779361063", u"Malayalam", smart, "Tr_u"},    // u removed the virama r typed
        {"2642922683", u"Marathi Modi", smart, "thzY\bLI-"},
        // The previous key had deleted something itself: the virama a vowel
        // sign takes away in a half-letter script, the letter of a two-key
        // rule, the nasal a context rule replaced.
        {"2069288784", u"Sanskrit", smart, "Li-"},
        {"2919661139", u"Telugu", smart, "LI-"},
        {"144559942", u"Malayalam", smart, "Li-"},
        {"427589031", u"Sanskrit", smart, "AzanDh*"},
        {"768265374", u"Kashmiri",
         Settings{.smartBackspace = true, .kashmiriRule = u"Panchamakshar"}, "unkh*"},
        {"4189066443", u"Punjabi", smart, "NGaunTThT"},
    };
    for (const Finding& finding : findings) expectUndoRestores(finding);
}

// Found by the first property against a build without the engine's clamp:
// the third "-" is a virama sign after the nukta's consonant and counts that
// consonant's virama among its backspaces, but "*-" had already replaced it,
// so the edit asks for 3 backspaces where the keyboard typed 2.
TEST(RandomKeyFindings, EditAfterReplacedViramaStaysWithinTypedText) {
    auto engine = makeEngine(u"Sanskrit");
    EXPECT_EQ(typeOntoUserText(*engine, replayKeys("kh*---")), "");
}

// Found by the window property in Sanskrit, the one language with both half
// letters and the nukta: "*-" replaces the nukta's consonant with a literal
// asterisk, yet the nukta's state still reads as a consonant; "---" after it
// must not take away one more character of the older text as its virama.
TEST(RandomKeyFindings, ViramaSignAfterLiteralAsteriskKeepsOlderText) {
    const struct {
        const char* seed;
        std::string keys;
    } findings[] = {
        {"2930004583", "l*---"},     // deletes the la
        {"3902287257", "oukh*---"},  // deletes the vowel au
        {"1369777067", "akh*---"},   // found as kh*--- against a build without the clamp
    };
    for (const auto& finding : findings) {
        auto engine = makeEngine(u"Sanskrit");
        EXPECT_EQ(typeOntoUserText(*engine, replayKeys(finding.keys), true), "")
            << "found with seed " << finding.seed << ": Sanskrit keys " << finding.keys;
    }
}

std::string languageName(const ::testing::TestParamInfo<std::u16string>& info) {
    std::string name = utf8(info.param);
    std::erase(name, ' ');
    return name;
}

INSTANTIATE_TEST_SUITE_P(AllLanguages, RandomKeys, ::testing::ValuesIn(kLanguages), languageName);

INSTANTIATE_TEST_SUITE_P(AllLanguages, RandomKeyWindow, ::testing::ValuesIn(kLanguages),
                         languageName);

TEST(RandomKeyNotation, ReadsBackWhatItWrites) {
    const std::vector<Key> keys = {
        {'k'},    {'<'}, {8}, {13}, {9}, {27}, {127}, {'x', true, false}, {'y', false, true},
        {0x00E9}, {'>'}};
    const std::string text = keysText(keys);
    EXPECT_EQ(text, "k<LT>\\b<CR><TAB><ESC><DEL><C-x><A-y><U+00E9>>");
    // Pasted into a literal, \b is Backspace again.
    EXPECT_EQ(keysText(replayKeys("k<LT>\b<CR><TAB><ESC><DEL><C-x><A-y><U+00E9>>")), text);
}

}  // namespace
}  // namespace talvorn::testing
