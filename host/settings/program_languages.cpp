/*
 * Keeps a list of programs, each with a keyboard and language, and moves it to and from a
 * tab-separated UTF-8 file. Loading passes each line to readLine, which splits, decodes and checks
 * it; saving encodes the entries in list order. That order is the only record of recency: loading
 * keeps the file's order, and remember puts its program at the front. Both directions apply the
 * toUtf8 test, so an entry that was loaded can also be written.
 */
#include "program_languages.h"

#include <algorithm>
#include <fstream>
#include <ostream>

#include "config_text.h"
#include "process_name.h"

namespace talvorn {

namespace {

constexpr char kFieldSeparator = '\t';
constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kHeader =
    "# TalvornIME: the language last used in each program, the latest first.";

// Whole text or nothing: a line that is not valid UTF-8 is not an entry.
std::optional<std::u16string> fromUtf8(std::string_view text) {
    std::u16string result;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        // Bytes 0x80 to 0xBF only continue a sequence, 0xC0 and 0xC1 could only start an overlong
        // one, and those above 0xF4 would pass U+10FFFF. The length test keeps the loop below from
        // reading past the end of a text cut short.
        if ((lead >= 0x80 && lead < 0xC2) || lead > 0xF4 || i + length > text.size())
            return std::nullopt;
        // The mask keeps the lead byte's payload: 0x1F for two bytes, 0x0F for three, 0x07 for
        // four.
        char32_t code = length == 1 ? lead : lead & (0x3F >> (length - 1));
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return std::nullopt;
            code = (code << 6) | (next & 0x3F);
        }
        // The smallest code that needs each length, indexed by length. E0 80 80 decodes to 0,
        // which is below 0x800, so this overlong form is refused.
        const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code < 0xE000))
            return std::nullopt;
        if (code >= 0x10000) {
            // U+1F600 leaves 0xF600 after the subtraction, which splits into 0xD83D and 0xDE00.
            result.push_back(static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10)));
            result.push_back(static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF)));
        } else {
            result.push_back(static_cast<char16_t>(code));
        }
        i += length;
    }
    return result;
}

// Nothing for a text that cannot stand in a field: a control character or a lone surrogate.
std::optional<std::string> toUtf8(std::u16string_view text) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t code = text[i];
        // A tab would split the field and an LF would end the line, so a text with a control
        // character is refused rather than altered.
        if (code < 0x20 || code == 0x7F) return std::nullopt;
        if (code >= 0xD800 && code < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] < 0xE000) {
            // The low surrogate is consumed here by ++i, so the loop does not meet it again as a
            // lone one.
            code = 0x10000 + ((code - 0xD800) << 10) + (text[++i] - 0xDC00);
        } else if (code >= 0xD800 && code < 0xE000) {
            return std::nullopt;
        }
        if (code < 0x80) {
            result.push_back(static_cast<char>(code));
        } else if (code < 0x800) {
            // U+00E9 becomes C3 A9: the top bits go into the lead byte and the low six into the
            // continuation byte. The longer forms work the same way.
            result.push_back(static_cast<char>(0xC0 | (code >> 6)));
            result.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else if (code < 0x10000) {
            result.push_back(static_cast<char>(0xE0 | (code >> 12)));
            result.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            result.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else {
            result.push_back(static_cast<char>(0xF0 | (code >> 18)));
            result.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
            result.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            result.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        }
    }
    return result;
}

// The parts are views into `line` and last only as long as its text. Empty fields are kept, so
// "a\t\tb" gives three parts and an empty line gives one.
std::vector<std::string_view> fields(std::string_view line) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = line.find(kFieldSeparator, start);
        // With no separator left, end is npos and the oversized count is cut by substr to the rest
        // of the line.
        parts.push_back(line.substr(start, end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

}  // namespace

ProgramLanguages::ProgramLanguages(std::filesystem::path path) : path_(std::move(path)) {}

void ProgramLanguages::load() {
    entries_.clear();
    std::ifstream in(path_, std::ios::binary);
    if (in.is_open()) loadFrom(in);
}

void ProgramLanguages::loadFrom(std::istream& in) {
    entries_.clear();
    std::string line;
    bool first = true;
    for (LineRead read = readConfigLine(in, line); read != LineRead::End;
         read = readConfigLine(in, line)) {
        // This view is valid only until the next readConfigLine refills `line`; readLine stores
        // decoded copies.
        std::string_view text(line);
        if (first && text.starts_with(kUtf8ByteOrderMark)) text.remove_prefix(3);
        first = false;
        if (read == LineRead::Line && entries_.size() < kMaxRememberedPrograms) readLine(text);
    }
}

void ProgramLanguages::readLine(std::string_view line) {
    const std::vector<std::string_view> parts = fields(line);
    // The header line has no tab, so it gives one part and is skipped here. The language may be
    // empty, but the program and keyboard may not.
    if (parts.size() != 3 || parts[0].empty() || parts[1].empty()) return;
    auto program = fromUtf8(parts[0]);
    auto keyboard = fromUtf8(parts[1]);
    auto language = fromUtf8(parts[2]);
    // The first line for a program wins, which is the most recent one because the file is written
    // latest first.
    if (!program || !keyboard || !language || findEntry(*program) != entries_.end()) return;
    // A control character cannot stand in a name, and the writer would drop the entry.
    if (!toUtf8(*program) || !toUtf8(*keyboard) || !toUtf8(*language)) return;
    entries_.push_back({std::move(*program), {std::move(*keyboard), std::move(*language)}});
}

bool ProgramLanguages::save() const {
    return writeWholeFile(path_, [this](std::ostream& out) { saveTo(out); });
}

void ProgramLanguages::saveTo(std::ostream& out) const {
    out << kHeader << "\r\n";
    for (const Entry& entry : entries_) {
        const auto program = toUtf8(entry.program);
        const auto keyboard = toUtf8(entry.choice.keyboard);
        const auto language = toUtf8(entry.choice.language);
        // remember accepts names without testing their characters, so one that cannot be encoded
        // is left out here and the other entries are still written.
        if (!program || !keyboard || !language) continue;
        out << *program << kFieldSeparator << *keyboard << kFieldSeparator << *language << "\r\n";
    }
}

std::vector<ProgramLanguages::Entry>::iterator ProgramLanguages::findEntry(
    std::u16string_view program) {
    return std::find_if(entries_.begin(), entries_.end(), [&](const Entry& entry) {
        return sameProcessName(entry.program, program);
    });
}

// Repeats the search of findEntry, which is not const because remember needs an iterator it can
// erase.
std::optional<KeyboardLanguage> ProgramLanguages::find(std::u16string_view program) const {
    const auto entry = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return sameProcessName(e.program, program);
    });
    if (entry == entries_.end()) return std::nullopt;
    return entry->choice;
}

void ProgramLanguages::remember(std::u16string_view program, const KeyboardLanguage& choice) {
    if (program.empty()) return;
    const auto existing = findEntry(program);
    // Erasing before inserting keeps one entry per program. A known program leaves the size as it
    // was; a new one in a full list makes 201, and the resize drops the last, least recent entry.
    if (existing != entries_.end()) entries_.erase(existing);
    entries_.insert(entries_.begin(), Entry{std::u16string(program), choice});
    if (entries_.size() > kMaxRememberedPrograms) entries_.resize(kMaxRememberedPrograms);
}

}  // namespace talvorn
