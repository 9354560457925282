#include "settings_lines.h"

#include <fstream>

namespace talvorn {

bool readSettingLines(const std::filesystem::path& path,
                      const std::function<void(const std::u16string&, const std::u16string&)>& onSetting) {
    if (path.empty()) return false;
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    std::string line;
    while (std::getline(file, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        size_t equals = line.find('=');
        if (equals == std::string::npos || equals == 0) continue;
        std::u16string key, value;
        for (size_t i = 0; i < line.size(); ++i) {
            char16_t unit = static_cast<unsigned char>(line[i]);
            if (i < equals) key.push_back(unit);
            else if (i > equals) value.push_back(unit);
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
