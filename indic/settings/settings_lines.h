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

// Lines longer than this, not counting their line end, are not settings;
// they are skipped whole.
inline constexpr size_t kMaxSettingLineBytes = 64 * 1024;

// Calls onSetting for every line with an "=" and a non-empty key, in file
// order; a UTF-8 byte-order mark at the start of the file is not part of the
// first key. Returns false (calling nothing) when the file cannot be opened.
bool readSettingLines(
    const std::filesystem::path& path,
    const std::function<void(const std::u16string& key, const std::u16string& value)>& onSetting);

// Rewrites the whole file; returns false when it cannot be opened.
bool writeSettingLines(const std::filesystem::path& path, const std::vector<SettingLine>& lines);

}  // namespace talvorn
