#include "settings_lines.h"

#include <fstream>
#include <string_view>

#include "setting_line_bytes.h"

namespace talvorn {

namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// Reads up to the next LF, dropping a CR before it. A line longer than
// kMaxSettingLineBytes is read to its end but not kept; false then, or at
// the end of the file.
bool readLine(std::istream& in, std::string& line, bool& tooLong) {
    SettingLineBytes bytes(line, kMaxSettingLineBytes);
    bool anything = false;
    for (int next = in.get(); next != std::char_traits<char>::eof(); next = in.get()) {
        anything = true;
        const char c = std::char_traits<char>::to_char_type(next);
        if (c == '\n') break;
        bytes.add(c);
    }
    tooLong = bytes.tooLong();
    if (tooLong) line.clear();
    return anything;
}

}  // namespace

bool readSettingLines(
    const std::filesystem::path& path,
    const std::function<void(const std::u16string&, const std::u16string&)>& onSetting) {
    if (path.empty()) return false;
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    std::string line;
    bool tooLong = false;
    for (bool first = true; readLine(file, line, tooLong); first = false) {
        if (tooLong) continue;
        // Editors that save as UTF-8 put a byte-order mark before the first key.
        if (first && std::string_view(line).starts_with(kUtf8ByteOrderMark)) line.erase(0, 3);
        size_t equals = line.find('=');
        if (equals == std::string::npos || equals == 0) continue;
        std::u16string key, value;
        for (size_t i = 0; i < line.size(); ++i) {
            char16_t unit = static_cast<unsigned char>(line[i]);
            if (i < equals)
                key.push_back(unit);
            else if (i > equals)
                value.push_back(unit);
        }
        onSetting(key, value);
    }
    return true;
}

namespace {

// One byte per character; a character that does not fit is written as "?".
void appendLatin1(std::string& out, const std::u16string& text) {
    for (char16_t unit : text) out.push_back(unit <= 0xFF ? char(unit) : '?');
}

}  // namespace

bool writeSettingLines(const std::filesystem::path& path, const std::vector<SettingLine>& lines) {
    if (path.empty()) return false;
    std::string contents;
    for (const auto& [key, value] : lines) {
        appendLatin1(contents, key);
        contents.push_back('=');
        appendLatin1(contents, value);
        contents += "\r\n";
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) return false;
    file.write(contents.data(), std::streamsize(contents.size()));
    return bool(file);
}

}  // namespace talvorn
