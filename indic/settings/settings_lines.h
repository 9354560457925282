// The line format of the settings files: 8-bit text, key "=" value, split at
// the first "=", nothing trimmed, CR LF written, LF (with or without CR) read.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace talvorn {

using SettingLine = std::pair<std::u16string, std::u16string>;

// Calls onSetting for every line with an "=" and a non-empty key, in file
// order. Returns false (calling nothing) when the file cannot be opened.
bool readSettingLines(const std::filesystem::path& path,
                      const std::function<void(const std::u16string& key,
                                               const std::u16string& value)>& onSetting);

// Rewrites the whole file; returns false when it cannot be opened.
bool writeSettingLines(const std::filesystem::path& path, const std::vector<SettingLine>& lines);

}  // namespace talvorn
