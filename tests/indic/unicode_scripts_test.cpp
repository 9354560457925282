// Every character a language's rules can type is an assigned character of
// that language's script, of the Common or Inherited scripts (danda, digits,
// joiners, the rupee sign) or ASCII, under every setting that changes the
// rules. Checked against the Unicode Character Database of Debian's
// unicode-data package.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "typing.h"

namespace talvorn::testing {
namespace {

constexpr const char* kUnicodeDataFile = "/usr/share/unicode/UnicodeData.txt";
constexpr const char* kScriptsFile = "/usr/share/unicode/Scripts.txt";
constexpr const char* kMissingDatabase =
    "cannot read /usr/share/unicode/UnicodeData.txt and /usr/share/unicode/Scripts.txt: "
    "install Debian's unicode-data package (apt-get install unicode-data)";

// The Script property and the assigned code points, read from the two files.
class CharacterDatabase {
  public:
    static const CharacterDatabase* instance() {
        static const std::optional<CharacterDatabase> database = load();
        return database ? &*database : nullptr;
    }

    bool isAssigned(char32_t c) const { return c < assigned_.size() && assigned_[c]; }

    std::string nameOf(char32_t c) const {
        auto found = names_.find(c);
        return found == names_.end() ? "" : found->second;
    }

    std::string scriptOf(char32_t c) const {
        auto after =
            std::upper_bound(ranges_.begin(), ranges_.end(), c,
                             [](char32_t value, const Range& r) { return value < r.first; });
        if (after == ranges_.begin()) return "Unknown";
        const Range& range = *std::prev(after);
        return c <= range.last ? range.script : "Unknown";
    }

  private:
    struct Range {
        char32_t first;
        char32_t last;
        std::string script;
    };

    static std::optional<CharacterDatabase> load() {
        std::ifstream unicodeData(kUnicodeDataFile);
        std::ifstream scripts(kScriptsFile);
        if (!unicodeData || !scripts) return std::nullopt;
        CharacterDatabase database;
        database.readAssigned(unicodeData);
        database.readScripts(scripts);
        return database;
    }

    // "code;name;category;...", where "<..., First>" and "<..., Last>" lines bound a range.
    void readAssigned(std::istream& in) {
        assigned_.assign(0x110000, false);
        char32_t rangeStart = 0;
        for (std::string line; std::getline(in, line);) {
            std::istringstream fields(line);
            std::string code, name;
            std::getline(fields, code, ';');
            std::getline(fields, name, ';');
            if (code.empty()) continue;
            const char32_t c = char32_t(std::stoul(code, nullptr, 16));
            if (name.ends_with(", First>")) {
                rangeStart = c;
                continue;
            }
            names_[c] = name;
            const char32_t from = name.ends_with(", Last>") ? rangeStart : c;
            for (char32_t each = from; each <= c && each < assigned_.size(); ++each)
                assigned_[each] = true;
        }
    }

    // "XXXX..YYYY ; Script # comment" or "XXXX ; Script # comment".
    void readScripts(std::istream& in) {
        for (std::string line; std::getline(in, line);) {
            line = line.substr(0, line.find('#'));
            const size_t semicolon = line.find(';');
            if (semicolon == std::string::npos) continue;
            const std::string codes = line.substr(0, semicolon);
            std::string script = line.substr(semicolon + 1);
            script.erase(0, script.find_first_not_of(' '));
            script.erase(script.find_last_not_of(' ') + 1);
            const size_t dots = codes.find("..");
            const char32_t first = char32_t(std::stoul(codes, nullptr, 16));
            const char32_t last = dots == std::string::npos
                                      ? first
                                      : char32_t(std::stoul(codes.substr(dots + 2), nullptr, 16));
            ranges_.push_back(Range{first, last, script});
        }
        std::sort(ranges_.begin(), ranges_.end(),
                  [](const Range& a, const Range& b) { return a.first < b.first; });
    }

    std::vector<bool> assigned_;
    std::map<char32_t, std::string> names_;
    std::vector<Range> ranges_;
};

struct LanguageScript {
    std::u16string language;
    std::string script;  // the Script property value in Scripts.txt
};

void PrintTo(const LanguageScript& row, std::ostream* out) {
    *out << utf8(row.language) << " (" << row.script << ")";
}

// The script of each language's registry entry.
const std::vector<LanguageScript> kLanguageScripts = {
    {u"Assamese", "Bengali"},    {u"Bengali", "Bengali"},     {u"Bodo", "Devanagari"},
    {u"Dogri", "Devanagari"},    {u"Gujarati", "Gujarati"},   {u"Hindi", "Devanagari"},
    {u"Kannada", "Kannada"},     {u"Kashmiri", "Devanagari"}, {u"Konkani", "Devanagari"},
    {u"Maithili", "Devanagari"}, {u"Malayalam", "Malayalam"}, {u"Manipuri", "Bengali"},
    {u"Marathi", "Devanagari"},  {u"Marathi Modi", "Modi"},   {u"Meitei", "Meetei_Mayek"},
    {u"Nepali", "Devanagari"},   {u"Odia", "Oriya"},          {u"Punjabi", "Gurmukhi"},
    {u"Sanskrit", "Devanagari"}, {u"Santali", "Ol_Chiki"},    {u"Sindhi", "Devanagari"},
    {u"Sora", "Sora_Sompeng"},   {u"Tamil", "Tamil"},         {u"Telugu", "Telugu"},
};

// Characters the rule tables themselves prescribe although they lie outside
// the language's script. Each entry is one code point under one key, for the
// languages named (none named: every language).
struct Allowed {
    std::vector<std::u16string> languages;
    std::u16string key;
    char32_t codePoint;
};

const std::vector<Allowed> kAllowed = {
    // The base tables give every language the swastika U+5350 under "+-", an
    // ideograph of the Han script used as a religious symbol.
    {{}, u"+-", 0x5350},
    // The base tables give the scripts without an OM sign of their own the
    // Devanagari OM, unshifted.
    {{u"Assamese", u"Bengali", u"Manipuri", u"Odia", u"Punjabi", u"Marathi Modi", u"Meitei",
      u"Santali", u"Sora"},
     u"OM",
     0x0950},
    // Modi and Sora keep the base tables' Devanagari avagraha (their scripts
    // have none); Meitei and Santali remove it.
    {{u"Marathi Modi", u"Sora"}, u".a", 0x093D},
};

bool isAllowed(const std::u16string& language, const std::u16string& key, char32_t c) {
    return std::any_of(kAllowed.begin(), kAllowed.end(), [&](const Allowed& a) {
        const bool forLanguage =
            a.languages.empty() ||
            std::find(a.languages.begin(), a.languages.end(), language) != a.languages.end();
        return forLanguage && a.key == key && a.codePoint == c;
    });
}

// Every combination of the settings that change rules.
std::vector<std::pair<std::string, Settings>> ruleChangingSettings() {
    std::vector<std::pair<std::string, Settings>> all;
    for (int bits = 0; bits < 32; ++bits) {
        auto rule = [&](int bit) { return (bits & bit) ? u"Panchamakshar" : u"Anusvar"; };
        Settings s{.digitsLatin = (bits & 1) != 0,
                   .fullLetters = (bits & 2) != 0,
                   .hindiRule = rule(4),
                   .kannadaRule = rule(8),
                   .kashmiriRule = rule(16)};
        std::string name = std::string(s.digitsLatin ? "DigitInEnglish" : "native digits") +
                           (s.fullLetters ? ", OutputFullLetter" : "") + ", Hindi " +
                           utf8(s.hindiRule) + ", Kannada " + utf8(s.kannadaRule) + ", Kashmiri " +
                           utf8(s.kashmiriRule);
        all.emplace_back(name, s);
    }
    return all;
}

// Code points of a UTF-16 text; a lone surrogate comes out as itself.
std::vector<char32_t> codePointsOf(const std::u16string& text) {
    std::vector<char32_t> result;
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            result.push_back(0x10000 + ((char32_t(unit) - 0xD800) << 10) +
                             (char32_t(text[i + 1]) - 0xDC00));
            ++i;
        } else {
            result.push_back(unit);
        }
    }
    return result;
}

std::string hex(char32_t c) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "U+%04X", unsigned(c));
    return buffer;
}

// Why a code point may not stand in the language's text, or nothing when it may.
std::optional<std::string> rejection(const CharacterDatabase& ucd, const std::string& script,
                                     char32_t c) {
    if (c < 0x80) return std::nullopt;
    if (c >= 0xD800 && c <= 0xDFFF) return "lone surrogate";
    if (!ucd.isAssigned(c)) return "unassigned";
    const std::string actual = ucd.scriptOf(c);
    if (actual == script || actual == "Common" || actual == "Inherited") return std::nullopt;
    return actual;
}

struct Finding {
    std::string why;
    std::vector<std::string> settings;
};
using Findings = std::map<std::pair<std::u16string, char32_t>, Finding>;  // (key, code point)

void check(const CharacterDatabase& ucd, const LanguageScript& language, const std::u16string& key,
           const std::u16string& output, const std::string& settingsName, Findings& findings) {
    for (char32_t c : codePointsOf(output)) {
        if (isAllowed(language.language, key, c)) continue;
        if (auto why = rejection(ucd, language.script, c)) {
            Finding& finding = findings[{key, c}];
            finding.why = *why;
            if (finding.settings.empty() || finding.settings.back() != settingsName)
                finding.settings.push_back(settingsName);
        }
    }
}

std::string report(const CharacterDatabase& ucd, const LanguageScript& language,
                   const Findings& findings, size_t settingsCount) {
    std::string text = "Characters outside " + language.script + ", Common, Inherited and ASCII:\n";
    for (const auto& [where, finding] : findings) {
        text += "  " + utf8(language.language) + "  key \"" + utf8(where.first) + "\"  " +
                hex(where.second) + " " + ucd.nameOf(where.second) + "  script: " + finding.why;
        if (finding.settings.size() == settingsCount)
            text += "  (every setting)\n";
        else
            text += "  (only with: " + finding.settings.front() +
                    (finding.settings.size() > 1
                         ? " and " + std::to_string(finding.settings.size() - 1) + " more)\n"
                         : ")\n");
    }
    return text;
}

class RuleOutputScripts : public ::testing::TestWithParam<LanguageScript> {};

TEST_P(RuleOutputScripts, EveryOutputBelongsToTheScript) {
    const CharacterDatabase* ucd = CharacterDatabase::instance();
    ASSERT_NE(ucd, nullptr) << kMissingDatabase;
    const LanguageScript& language = GetParam();
    const auto allSettings = ruleChangingSettings();
    Findings findings;
    size_t rulesSeen = 0;
    for (const auto& [settingsName, settings] : allSettings) {
        auto engine = makeEngine(language.language, settings);
        ASSERT_EQ(engine->currentLanguage()->name, language.language);
        engine->rules().forEach([&](TextView key, const RuleTable::List& list) {
            for (const CRule& rule : list) {
                check(*ucd, language, Text(key), rule.output, settingsName, findings);
                ++rulesSeen;
            }
        });
        check(*ucd, language, u"(virama)", engine->virama(), settingsName, findings);
    }
    EXPECT_GT(rulesSeen, 0u);
    EXPECT_TRUE(findings.empty()) << report(*ucd, language, findings, allSettings.size());
}

INSTANTIATE_TEST_SUITE_P(AllLanguages, RuleOutputScripts, ::testing::ValuesIn(kLanguageScripts),
                         [](const auto& row) {
                             std::string name = utf8(row.param.language);
                             std::erase(name, ' ');
                             return name;
                         });

// The check itself: it must tell the classes of characters apart.
TEST(RuleOutputScriptCheck, TellsScriptsApart) {
    const CharacterDatabase* ucd = CharacterDatabase::instance();
    ASSERT_NE(ucd, nullptr) << kMissingDatabase;
    EXPECT_EQ(rejection(*ucd, "Devanagari", 0x0915), std::nullopt);
    EXPECT_EQ(rejection(*ucd, "Devanagari", 0x0964), std::nullopt);  // danda: Common
    EXPECT_EQ(rejection(*ucd, "Bengali", 0x200D), std::nullopt);     // ZWJ: Inherited
    EXPECT_EQ(rejection(*ucd, "Modi", 0x11641), std::nullopt);
    EXPECT_EQ(rejection(*ucd, "Tamil", 0x0BBD), "unassigned");
    EXPECT_EQ(rejection(*ucd, "Bengali", 0x0915), "Devanagari");
    EXPECT_EQ(rejection(*ucd, "Tamil", 0x5350), "Han");  // inside a First/Last range
    EXPECT_EQ(rejection(*ucd, "Modi", 0xD805), "lone surrogate");
    EXPECT_EQ(codePointsOf(u"\U0001163F"), std::vector<char32_t>{0x1163F});
}

}  // namespace
}  // namespace talvorn::testing
