/*
 * Finds where the last grapheme cluster of a text starts, using roles worked out from the Unicode
 * data files. The first call of instance() loads the files into a table with one byte of flags for
 * each code point, and later calls share that result, whether it succeeded or not. roleOf turns
 * the flags of a code point into one role. lastClusterStart decodes the UTF-16 text and walks it
 * from the front, using those roles to decide at each code point whether a new cluster begins.
 */
#include "unicode_clusters.h"

#include <fstream>
#include <functional>
#include <optional>
#include <sstream>

namespace talvorn::testing {

namespace {

constexpr const char* kFolder = "/usr/share/unicode/";

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    const auto last = text.find_last_not_of(' ');
    return first == std::string::npos ? "" : text.substr(first, last - first + 1);
}

// Calls back with each range and its value of a property file ("0900..0902 ; Value # ...").
bool readRanges(const std::string& name,
                const std::function<void(char32_t, char32_t, const std::string&)>& use) {
    std::ifstream file(kFolder + name);
    if (!file) return false;
    std::string line;
    while (std::getline(file, line)) {
        // Removes the trailing comment. Blank and comment-only lines then have no semicolon and
        // are skipped below.
        line = line.substr(0, line.find('#'));
        const auto semicolon = line.find(';');
        if (semicolon == std::string::npos) continue;
        const std::string range = trimmed(line.substr(0, semicolon));
        std::string value = trimmed(line.substr(semicolon + 1));
        // Keeps the first field after the range, as some properties have a further field behind
        // another semicolon.
        value = value.substr(0, value.find(';'));
        const auto dots = range.find("..");
        const auto first = static_cast<char32_t>(std::stoul(range.substr(0, dots), nullptr, 16));
        const auto last =
            dots == std::string::npos
                ? first
                : static_cast<char32_t>(std::stoul(range.substr(dots + 2), nullptr, 16));
        use(first, last, trimmed(value));
    }
    return true;
}

// Joins surrogate pairs: D83D DE00 gives 10000 + (3D << 10) + 200 = 1F600 in hex. A surrogate
// without its partner is passed on as it is, so malformed text still yields a result.
std::u32string codePoints(std::u16string_view text) {
    std::u32string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            result.push_back(0x10000 + ((char32_t(unit) - 0xD800) << 10) + (text[++i] - 0xDC00));
        } else {
            result.push_back(unit);
        }
    }
    return result;
}

}  // namespace

const UnicodeClusters* UnicodeClusters::instance() {
    static const std::optional<UnicodeClusters> clusters = []() -> std::optional<UnicodeClusters> {
        UnicodeClusters loaded;
        if (!loaded.load()) return std::nullopt;
        return loaded;
    }();
    return clusters ? &*clusters : nullptr;
}

bool UnicodeClusters::load() {
    // Covers U+0000 to U+10FFFF, so mark can index directly with any code point from the files.
    flags_.assign(0x110000, 0);
    auto mark = [&](char32_t first, char32_t last, uint8_t flag) {
        for (char32_t c = first; c <= last; ++c) flags_[c] |= flag;
    };
    std::ifstream data(std::string(kFolder) + "UnicodeData.txt");
    if (!data) return false;
    std::string line;
    while (std::getline(data, line)) {
        std::vector<std::string> fields;
        std::stringstream stream(line);
        for (std::string field; std::getline(stream, field, ';');) fields.push_back(field);
        if (fields.size() < 4) continue;
        const auto c = static_cast<char32_t>(std::stoul(fields[0], nullptr, 16));
        // Field 2 is the general category and field 3 the canonical combining class, counted from
        // 0.
        if (fields[2] == "Mc") mark(c, c, kSpacingMark);
        if (fields[3] != "0") mark(c, c, kCombining);
    }
    const char* linking[] = {"Bengali", "Devanagari", "Gujarati", "Malayalam", "Oriya", "Telugu"};
    // The chain stops at the first file that can't be opened and load then fails, so instance()
    // never hands out a partly filled table.
    return readRanges("DerivedCoreProperties.txt",
                      [&](char32_t first, char32_t last, const std::string& value) {
                          if (value == "Grapheme_Extend") mark(first, last, kGraphemeExtend);
                      }) &&
           readRanges("Scripts.txt",
                      [&](char32_t first, char32_t last, const std::string& value) {
                          for (const char* script : linking) {
                              if (value == script) mark(first, last, kLinkingScript);
                          }
                      }) &&
           readRanges("IndicSyllabicCategory.txt",
                      [&](char32_t first, char32_t last, const std::string& value) {
                          if (value == "Consonant") mark(first, last, kConsonant);
                          if (value == "Virama") mark(first, last, kVirama);
                          if (value == "Consonant_Preceding_Repha" || value == "Consonant_Prefixed")
                              mark(first, last, kPrepend);
                      });
}

ClusterRole UnicodeClusters::roleOf(char32_t c) const {
    // The order of the tests matters because flags overlap. The Devanagari virama U+094D is also a
    // combining Grapheme_Extend character, but must come out as Linker. The Tamil virama U+0BCD is
    // outside the linking scripts and falls through to Extend.
    const bool linking = has(c, kLinkingScript);
    if (linking && has(c, kVirama)) return ClusterRole::Linker;
    if (linking && has(c, kConsonant)) return ClusterRole::Consonant;
    if (has(c, kPrepend)) return ClusterRole::Prepend;
    // The zero width joiner has combining class 0 and needs its own test. Extend leaves a conjunct
    // open, while Sign, such as U+200C, ends it.
    if (c == 0x200D || (has(c, kGraphemeExtend) && has(c, kCombining))) return ClusterRole::Extend;
    if (has(c, kGraphemeExtend) || has(c, kSpacingMark)) return ClusterRole::Sign;
    return ClusterRole::Base;
}

// Returns an offset in UTF-16 units, and 0 for empty text. For U+0915 U+094D U+0937 the state goes
// Consonant, Linked, Consonant. The last letter joins because it finds Linked, so the start stays
// 0. Without the virama it would begin a cluster at 1.
std::size_t UnicodeClusters::lastClusterStart(std::u16string_view text) const {
    enum class Conjunct { None, Consonant, Linked };
    std::size_t start = 0;
    std::size_t position = 0;
    char32_t previous = 0;
    Conjunct conjunct = Conjunct::None;
    for (const char32_t c : codePoints(text)) {
        const ClusterRole role = roleOf(c);
        const bool control = c < 0x20 || (c >= 0x7F && c < 0xA0);
        const bool previousControl = previous < 0x20 || (previous >= 0x7F && previous < 0xA0);
        bool joined = false;
        if (position == 0) {
            joined = false;
        } else if (previous == u'\r' && c == u'\n') {
            // Must come before the control test, which would otherwise split the pair.
            joined = true;
        } else if (control || previousControl) {
            joined = false;
        } else if (role == ClusterRole::Extend || role == ClusterRole::Linker ||
                   role == ClusterRole::Sign || roleOf(previous) == ClusterRole::Prepend) {
            joined = true;
        } else if (role == ClusterRole::Consonant) {
            joined = conjunct == Conjunct::Linked;
        }
        if (!joined) start = position;
        // The state is updated after the joining decision, which needs the state left by the code
        // points before this one. A linker with no consonant before it leaves the state at None.
        if (role == ClusterRole::Consonant) {
            conjunct = Conjunct::Consonant;
        } else if (role == ClusterRole::Linker && conjunct != Conjunct::None) {
            conjunct = Conjunct::Linked;
        } else if (role != ClusterRole::Extend) {
            conjunct = Conjunct::None;
        }
        // A code point above U+FFFF took two units in the text, and the result has to index that
        // text.
        position += c >= 0x10000 ? 2 : 1;
        previous = c;
    }
    return start;
}

}  // namespace talvorn::testing
