// The host's settings, kept in talvornimeconfig.ini beside the program.
#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>

#include "shortcut_key.h"

namespace talvorn {

inline constexpr const char* kHostConfigFileName = "talvornimeconfig.ini";

// The keyboard window's outer rectangle in screen pixels, as the user left it.
struct WindowPlace {
    int32_t left = 0;
    int32_t top = 0;
    int32_t width = 0;
    int32_t height = 0;
    bool operator==(const WindowPlace&) const = default;
};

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
    // Each program gets back the language last used in it when it comes to the front.
    bool RememberProgramLanguage = false;
    // Nothing until the user moves or sizes the window; written only when known.
    std::optional<WindowPlace> KeyboardWindowPlace;
    // Read and written once by the update thread: one aligned 32-bit value, no lock.
    alignas(4) int32_t LastUpdateCheckedOn = 0;

  private:
    void applyLine(std::string_view key, std::string_view value);
    // A place is taken only when all four of its lines were read.
    void applyPlaceLine(std::string_view key, std::string_view value);

    // The keyboard window's place as read so far, one entry a key.
    std::optional<int32_t> placeRead_[4];

    std::filesystem::path path_;
};

// Seconds since 1970-01-01 00:00 UTC, as a 32-bit value.
int32_t currentTime32();

}  // namespace talvorn
