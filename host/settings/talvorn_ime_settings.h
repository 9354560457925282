// The host's settings, kept in talvornimeconfig.ini beside the program.
#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <string>

#include "shortcut_key.h"

namespace talvorn {

inline constexpr const char* kHostConfigFileName = "talvornimeconfig.ini";

class TalvornIMESettings {
  public:
    // Every field takes its default; `now` is the clock in seconds since 1970 (UTC).
    explicit TalvornIMESettings(std::filesystem::path path);
    TalvornIMESettings(std::filesystem::path path, int32_t now);
    virtual ~TalvornIMESettings();

    // Reads the file. A missing file keeps the defaults; a value that cannot be read keeps
    // that field's default. Never throws on bad content.
    void load();
    void loadFrom(std::istream& in);
    // Rewrites the whole file; a file that cannot be written is skipped silently.
    // Returns whether the file was written.
    bool save() const;
    void saveTo(std::ostream& out) const;

    const std::filesystem::path& path() const { return path_; }

    ShortcutKey ToggleKey;
    ShortcutKey MenuKey;
    ShortcutKey KeyboardKey;
    ShortcutKey HelpKey;
    ShortcutKey SettingsKey;
    ShortcutKey ExitKey;
    std::u16string CurrentSelectedKeyboard;
    std::u16string CurrentSelectedLanguage;
    std::u16string LastSelectedKeyboard;
    std::u16string LastSelectedLanguage;
    bool HideKeyboard = false;
    bool BlockShortcutKey = false;
    bool CheckForUpdate = true;
    // Read and written once by the update thread: one aligned 32-bit value, no lock.
    alignas(4) int32_t LastUpdateCheckedOn = 0;

  private:
    void applyLine(std::string_view key, std::string_view value);

    std::filesystem::path path_;
};

// Seconds since 1970-01-01 00:00 UTC, as a 32-bit value.
int32_t currentTime32();

}  // namespace talvorn
