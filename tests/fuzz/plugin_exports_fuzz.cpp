// The plug-in's 17 exports driven as the host drives them, by a stream of operations: keys
// typed (most input bytes are the printable key they stand for), Backspace, control keys,
// chords, characters beyond ASCII, language switches, resets, text queries and changes of the
// settings page. A screen model records what the plug-in put before the cursor since its key
// buffer was last cleared. After every call:
//   - an edit deletes no more than that, and leaves well-formed UTF-16 behind;
//   - every text and edit the plug-in returns is well-formed UTF-16 and fits its buffer: the
//     buffers are exactly the size the host gives, so AddressSanitizer sees a write past them.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "TalvornIndic.h"
#include "fuzz_check.h"
#include "plugin_engine.h"
#include "settings_page.h"

using talvorn::fuzz::check;
using talvorn::fuzz::isValidUtf16;

namespace {

// Operation bytes. 32 to 126 type that key, 8 is Backspace, other bytes below 32 and 127 are
// control keys; the rest:
constexpr uint8_t kSwitchLanguage = 128;   // the next byte picks one of the 24 languages
constexpr uint8_t kUnknownLanguage = 129;  // a length byte, then the name's bytes
constexpr uint8_t kReset = 130;
constexpr uint8_t kQueryTexts = 131;
constexpr uint8_t kChangeSettings = 132;  // 4 bytes of language boxes, 1 byte of options
constexpr uint8_t kFirstChord = 133;      // 133 to 140: Ctrl or Alt with the next key
constexpr uint8_t kFirstRuleKey = 141;    // 141 to 223: a key that rules often start with
constexpr uint8_t kFirstWideUnit = 224;   // 224 to 227: a 16-bit unit from the next two bytes
constexpr uint8_t kFirstBackspace = 228;  // 228 to 255: Backspace, which undoes a lot
constexpr std::string_view kRuleKeys = "aAiIuUeEoOkKgGcCjJtTdDnNpPbBmMyrlvwsShHxzfqRL^~.MH";

constexpr std::size_t kRecordUnits = TalvornKeyOutputUnits;

// The input read front to back, so that a seed reads like what it types; past its end every
// read gives zeros.
class Reader {
  public:
    Reader(const uint8_t* data, std::size_t size) : at_(data), end_(data + size) {}
    bool empty() const { return at_ == end_; }
    uint8_t byte() { return at_ != end_ ? *at_++ : 0; }
    uint16_t unit() { return static_cast<uint16_t>(byte() | byte() << 8); }
    uint32_t word() { return unit() | static_cast<uint32_t>(unit()) << 16; }
    // A length byte, then that many bytes.
    std::string text() {
        std::string bytes(byte(), '\0');
        for (char& c : bytes) c = static_cast<char>(byte());
        return bytes;
    }

  private:
    const uint8_t* at_;
    const uint8_t* end_;
};

std::u16string bufferText(const std::unique_ptr<TalvornChar[]>& buffer, std::size_t units) {
    std::u16string text;
    for (std::size_t i = 0; i < units && buffer[i] != 0; ++i) text.push_back(char16_t(buffer[i]));
    check(text.size() < units, "a text ends with a zero inside its buffer");
    return text;
}

std::u16string textOf(void (*getter)(TalvornChar*)) {
    const auto units = static_cast<std::size_t>(getMaxStrLen());
    auto buffer = std::make_unique<TalvornChar[]>(units);
    for (std::size_t i = 0; i < units; ++i) buffer[i] = TalvornChar(0xFFFF);
    getter(buffer.get());
    const std::u16string text = bufferText(buffer, units);
    check(isValidUtf16(text), "a returned text is well-formed UTF-16");
    return text;
}

std::vector<std::u16string> splitNames(const std::u16string& list) {
    std::vector<std::u16string> names;
    std::size_t start = 0;
    for (std::size_t comma; (comma = list.find(u',', start)) != std::u16string::npos;
         start = comma + 1)
        names.push_back(list.substr(start, comma - start));
    names.push_back(list.substr(start));
    return names;
}

talvorn::SettingsPageValues defaultSettings() {
    talvorn::SettingsPageValues values;
    values.languageChecked.fill(true);
    return values;
}

class Session {
  public:
    explicit Session(const std::vector<std::u16string>& languages) : languages_(languages) {}

    void run(Reader& input) {
        while (!input.empty()) step(input, input.byte());
    }

    void apply(const talvorn::SettingsPageValues& values) {
        talvorn::applySettingsPage(*talvorn::pluginEngine(), values);
        smartBackspace_ = values.backspaceEnabled;
        changed_ = values.languageChecked != defaultSettings().languageChecked ||
                   values.digitInEnglish || values.outputFullLetter || values.backspaceEnabled ||
                   values.hindiRule != 0 || values.kannadaRule != 0 || values.kashmiriRule != 0;
        screen_.clear();  // the rules are rebuilt and the key buffer cleared
    }

    // Each input starts from the default settings in Hindi with nothing typed.
    void restart() {
        if (changed_) apply(defaultSettings());
        switchTo(std::u16string(u"Hindi"));
    }

  private:
    void step(Reader& input, uint8_t op) {
        if (op >= 32 && op <= 126) return type(op, false, false);
        if (op == 8 || op >= kFirstBackspace) return type(8, false, false);
        if (op < 32 || op == 127) return type(op, false, false);
        switch (op) {
            case kSwitchLanguage:
                return switchTo(languages_[input.byte() % languages_.size()]);
            case kUnknownLanguage:
                return switchTo(input.text());
            case kReset:
                ::reset();
                screen_.clear();
                return;
            case kQueryTexts:
                return queryTexts();
            case kChangeSettings:
                return changeSettings(input);
            default:
                break;
        }
        if (op >= kFirstChord && op < kFirstRuleKey) {
            const auto key = static_cast<uint32_t>(32 + input.byte() % 95);
            return type(key, (op & 1) != 0, (op & 2) != 0 || (op & 1) == 0);
        }
        if (op < kFirstWideUnit) return type(kRuleKeys[op % kRuleKeys.size()], false, false);
        return type(input.unit(), false, false);
    }

    void switchTo(const std::string& bytes) {
        switchTo(std::u16string(bytes.begin(), bytes.end()));
    }
    void switchTo(const std::u16string& name) {
        std::vector<TalvornChar> zeroEnded(name.begin(), name.end());
        zeroEnded.push_back(0);
        ::setLanguage(zeroEnded.data());
        screen_.clear();  // the key buffer is always cleared
    }

    void type(uint32_t character, bool ctrl, bool alt) {
        auto record = std::make_unique<uint16_t[]>(kRecordUnits);
        for (std::size_t i = 0; i < kRecordUnits; ++i) record[i] = 0xBEEF;
        ::process(character, ctrl, alt, record.get());
        const uint16_t handled = record[0], backspaces = record[1], length = record[2];
        check(handled <= 1, "handled is 0 or 1");
        check(length <= kRecordUnits - 3, "an edit carries at most nine characters");
        if (handled == 0) {
            check(backspaces == 0 && length == 0, "a key passed on carries no edit");
            passedOn(character, ctrl, alt);
            return;
        }
        const std::u16string text(record.get() + 3, record.get() + 3 + length);
        check(backspaces <= screen_.size(), "an edit deletes only what the keyboard typed");
        screen_.erase(screen_.size() - backspaces);
        screen_ += text;
        check(isValidUtf16(screen_), "an edit leaves well-formed UTF-16");
    }

    // The application gets the key itself.
    void passedOn(uint32_t character, bool ctrl, bool alt) {
        if (character == 8 && smartBackspace_) {
            // Nothing left to undo: Backspace deletes the character before the cursor.
            if (screen_.empty()) return;
            const bool pair =
                screen_.size() >= 2 && screen_.back() >= 0xDC00 && screen_.back() <= 0xDFFF;
            screen_.erase(screen_.size() - (pair ? 2 : 1));
        } else if (character >= 32 && character <= 126 && !ctrl && !alt) {
            screen_.push_back(char16_t(character));
        } else {
            screen_.clear();  // a control key or a chord clears the key buffer
        }
    }

    void queryTexts() {
#define TALVORN_QUERY_TEXT(name, kind) queryIf##kind(::name);
        TALVORN_INDIC_EXPORTS(TALVORN_QUERY_TEXT)
#undef TALVORN_QUERY_TEXT
        const int32_t icon = ::getIcon();
        check(icon >= 1000 && icon <= 1023, "the icon is one of the 24 languages'");
        check(::getMaxStrLen() == TalvornMaxStrLen, "the text buffer holds 350 units");
        check(::getSettingsDialog(nullptr) == nullptr, "there is no settings page on Linux");
    }
    void queryIfText(void (*getter)(TalvornChar*)) {
        textOf(getter);
    }
    template <typename Other>
    void queryIfName(Other) {}
    template <typename Other>
    void queryIfNumber(Other) {}
    template <typename Other>
    void queryIfProcess(Other) {}
    template <typename Other>
    void queryIfAction(Other) {}
    template <typename Other>
    void queryIfDialog(Other) {}

    void changeSettings(Reader& input) {
        talvorn::SettingsPageValues values;
        const uint32_t languages = input.word();
        for (std::size_t box = 0; box < values.languageChecked.size(); ++box)
            values.languageChecked[box] = (languages >> box) & 1;
        const uint8_t flags = input.byte();
        values.digitInEnglish = flags & 1;
        values.outputFullLetter = flags & 2;
        values.backspaceEnabled = flags & 4;
        values.hindiRule = (flags >> 3) & 1;
        values.kannadaRule = (flags >> 4) & 1;
        values.kashmiriRule = (flags >> 5) & 1;
        apply(values);
    }

  private:
    const std::vector<std::u16string>& languages_;
    std::u16string screen_;
    bool smartBackspace_ = false;
    bool changed_ = false;
};

std::vector<std::u16string> gLanguages;
Session* gSession = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The engine was built when the program was loaded, from whatever settings file an
    // earlier run left beside the program: build it again from none.
    talvorn::destroyPluginEngine();
    std::filesystem::remove(talvorn::executableFolder() / "talvornindic.ini");
    talvorn::createPluginEngine();
    gLanguages = splitNames(textOf(::getLanguages));
    check(gLanguages.size() == 24, "the plug-in has 24 languages");
    static Session session(gLanguages);
    gSession = &session;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    Reader input(data, size);
    gSession->restart();
    gSession->run(input);
    return 0;
}
