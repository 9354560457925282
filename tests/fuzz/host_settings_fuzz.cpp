// talvornimeconfig.ini as any bytes: the reader never fails, it always writes the fifteen
// lines (and the keyboard window's four when it has a place), and a second read of what it
// wrote gives every setting the first read gave.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "fuzz_check.h"
#include "talvorn_ime_settings.h"

using talvorn::ShortcutKey;
using talvorn::TalvornIMESettings;
using talvorn::fuzz::check;

namespace {

// Reads the input as settings, writes them out, reads that text into a second object and writes
// again; both the settings and the two texts must agree. The text passes through string streams in
// both directions, by way of loadFrom and saveTo. The two reads get different times, so agreement
// has to come from the written text.
TalvornIMESettings read(const std::string& text, int32_t now) {
    TalvornIMESettings settings("unused.ini", now);
    std::istringstream in(text);
    settings.loadFrom(in);
    return settings;
}

std::string written(const TalvornIMESettings& settings) {
    std::ostringstream out;
    settings.saveTo(out);
    return out.str();
}

void checkSame(const ShortcutKey& first, const ShortcutKey& second, const char* what) {
    check(first.equals(second), what);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    // Built from pointer and length, so a zero byte in the input does not end the text.
    const std::string file(reinterpret_cast<const char*>(data), size);
    // A constant instead of the clock, so that a saved input replays the same way.
    const TalvornIMESettings first = read(file, 1700000000);
    const std::string text = written(first);
    std::size_t lines = 0;
    // Each search resumes two characters on, past the pair just found: two line ends in a row
    // count as 2, and a lone LF is not counted.
    for (std::size_t at = text.find("\r\n"); at != std::string::npos;
         at = text.find("\r\n", at + 2))
        ++lines;
    check(lines == (first.KeyboardWindowPlace ? 19u : 15u),
          "the writer writes fifteen CR LF lines, and four more for the window's place");

    // Other defaults, so that a setting the writer left out would show.
    const TalvornIMESettings second = read(text, 1);
    // The reference is what the first read settled on, not the raw input: a malformed value may be
    // replaced in that read, but must not change again.
    check(second.CurrentSelectedKeyboard == first.CurrentSelectedKeyboard,
          "CurrentSelectedKeyboard survives");
    check(second.CurrentSelectedLanguage == first.CurrentSelectedLanguage,
          "CurrentSelectedLanguage survives");
    check(second.LastSelectedKeyboard == first.LastSelectedKeyboard,
          "LastSelectedKeyboard survives");
    check(second.LastSelectedLanguage == first.LastSelectedLanguage,
          "LastSelectedLanguage survives");
    checkSame(second.ToggleKey, first.ToggleKey, "ToggleKey survives");
    checkSame(second.KeyboardKey, first.KeyboardKey, "KeyboardKey survives");
    checkSame(second.HelpKey, first.HelpKey, "HelpKey survives");
    checkSame(second.SettingsKey, first.SettingsKey, "SettingsKey survives");
    checkSame(second.MenuKey, first.MenuKey, "MenuKey survives");
    checkSame(second.ExitKey, first.ExitKey, "ExitKey survives");
    check(second.HideKeyboard == first.HideKeyboard, "HideKeyboard survives");
    check(second.BlockShortcutKey == first.BlockShortcutKey, "BlockShortcutKey survives");
    check(second.CheckForUpdate == first.CheckForUpdate, "CheckForUpdate survives");
    check(second.LastUpdateCheckedOn == first.LastUpdateCheckedOn, "LastUpdateCheckedOn survives");
    check(second.RememberProgramLanguage == first.RememberProgramLanguage,
          "RememberProgramLanguage survives");
    check(second.KeyboardWindowPlace == first.KeyboardWindowPlace, "KeyboardWindowPlace survives");
    // Catches what the comparisons above cannot see, such as a different order of lines or another
    // spelling of an equal value.
    check(written(second) == text, "the second write is the first");
    return 0;
}
