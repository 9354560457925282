/*
 * Holds the host's settings as public fields and reads and writes them as key=value lines.
 * loadFrom splits each line and gives it to applyLine, which sets a field or passes an unmatched
 * key on to applyPlaceLine. The window's place is spread over four lines, so it is gathered in
 * placeRead_ and taken over only after the last line. saveTo writes fields and not the lines once
 * read, so unknown lines vanish on save, and a new setting needs its key in both applyLine and
 * saveTo.
 */
#include "talvorn_ime_settings.h"

#include <algorithm>
#include <ctime>
#include <fstream>
#include <iterator>
#include <ostream>

#include "config_text.h"

namespace talvorn {

namespace {

// 7 times 86400 seconds. The default last check lies this far before `now`; the subtraction is
// done unsigned so that it wraps instead of overflowing.
constexpr uint32_t kSevenDays = 604800;
// The keys of the keyboard window's place, in the order of WindowPlace's fields.
constexpr std::string_view kPlaceKeys[] = {"KeyboardWindowLeft", "KeyboardWindowTop",
                                           "KeyboardWindowWidth", "KeyboardWindowHeight"};
// Coordinates beyond this are no screen's; such a line is not a place.
constexpr int64_t kMaxCoordinate = 1 << 20;
constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// Going through set gives the defaults in the constructor the same letter folding as parsed
// shortcuts.
ShortcutKey shortcut(bool ctrl, bool alt, int32_t key, bool isChar) {
    ShortcutKey value;
    value.set(ctrl, alt, key, isChar);
    return value;
}

bool readFlag(std::string_view value) {
    // Only the first character counts: "1" and "10" are on, while "0", "true" and an empty value
    // are off.
    return !value.empty() && value.front() == '1';
}

// A hand-edited number: an optional minus and at most seven digits, nothing else.
std::optional<int64_t> readWholeInteger(std::string_view text) {
    const bool negative = text.starts_with('-');
    if (negative) text.remove_prefix(1);
    // The length is tested after the minus is gone. Seven digits are enough for kMaxCoordinate,
    // 1048576, and cannot overflow the sum below. A plus sign or a space fails the digit test.
    if (text.empty() || text.size() > 7) return std::nullopt;
    int64_t number = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        number = number * 10 + (c - '0');
    }
    return negative ? -number : number;
}

void writeLine(std::ostream& out, std::string_view key, std::string_view value) {
    out << key << '=' << value << "\r\n";
}

}  // namespace

int32_t currentTime32() {
    // The step through uint32_t keeps the low 32 bits, so a time of 2147483648 is stored as
    // -2147483648.
    return static_cast<int32_t>(static_cast<uint32_t>(std::time(nullptr)));
}

TalvornIMESettings::TalvornIMESettings(std::filesystem::path path)
    : TalvornIMESettings(std::move(path), currentTime32()) {}

// Key codes 117 to 120 are F6 to F9, so the toggle is plain F9 and the menu is Ctrl+F6.
TalvornIMESettings::TalvornIMESettings(std::filesystem::path path, int32_t now)
    : ToggleKey(shortcut(false, false, 120, false)),
      MenuKey(shortcut(true, false, 117, false)),
      KeyboardKey(shortcut(true, false, 120, false)),
      HelpKey(shortcut(true, false, 119, false)),
      SettingsKey(shortcut(true, false, 118, false)),
      ExitKey(shortcut(true, false, 'q', true)),
      CurrentSelectedKeyboard(u"TalvornIME"),
      CurrentSelectedLanguage(u"English"),
      LastSelectedKeyboard(u"TalvornIME"),
      LastSelectedLanguage(u"English"),
      LastUpdateCheckedOn(static_cast<int32_t>(static_cast<uint32_t>(now) - kSevenDays)),
      path_(std::move(path)) {}

TalvornIMESettings::~TalvornIMESettings() = default;

void TalvornIMESettings::load() {
    std::ifstream in(path_, std::ios::binary);
    // The fields stay as they are, which means the defaults only if nothing has changed them since
    // construction.
    if (!in.is_open()) return;
    loadFrom(in);
}

void TalvornIMESettings::loadFrom(std::istream& in) {
    // Clears what an earlier load gathered, so that a place is never put together from two
    // readings.
    for (auto& value : placeRead_) value.reset();
    std::string line;
    bool first = true;
    for (LineRead read = readConfigLine(in, line); read != LineRead::End;
         read = readConfigLine(in, line)) {
        std::string_view text(line);
        // An editor that saved the file as UTF-8 put a byte-order mark before the first key.
        if (first && text.starts_with(kUtf8ByteOrderMark)) text.remove_prefix(3);
        first = false;
        if (read != LineRead::Line) continue;
        // The first "=" divides the line, so "A=b=c" has the value "b=c". Nothing is trimmed: a
        // space before the "=" becomes part of the key, which then matches no setting.
        const auto equals = text.find('=');
        if (equals == std::string_view::npos || equals == 0) continue;
        applyLine(text.substr(0, equals), text.substr(equals + 1));
    }
    // Left and top may be negative, as on a screen left of the main one, but width and height must
    // be positive. If the test fails, KeyboardWindowPlace keeps the value it had.
    if (std::all_of(std::begin(placeRead_), std::end(placeRead_),
                    [](const auto& value) { return value.has_value(); }) &&
        *placeRead_[2] > 0 && *placeRead_[3] > 0) {
        KeyboardWindowPlace =
            WindowPlace{*placeRead_[0], *placeRead_[1], *placeRead_[2], *placeRead_[3]};
    }
}

void TalvornIMESettings::applyPlaceLine(std::string_view key, std::string_view value) {
    for (std::size_t index = 0; index < std::size(kPlaceKeys); ++index) {
        if (key != kPlaceKeys[index]) continue;
        const std::optional<int64_t> number = readWholeInteger(value);
        // The range also guarantees that the cast to int32_t loses nothing.
        if (number && *number >= -kMaxCoordinate && *number <= kMaxCoordinate) {
            placeRead_[index] = static_cast<int32_t>(*number);
        } else {
            // The last line for a key decides: a bad one after a good one removes the number, and
            // with it the whole place.
            placeRead_[index].reset();
        }
    }
}

void TalvornIMESettings::applyLine(std::string_view key, std::string_view value) {
    // Keys are compared exactly, including case. When a key occurs twice, the later line is
    // applied over the earlier one.
    if (key == "CurrentSelectedKeyboard") {
        CurrentSelectedKeyboard = fromLatin1(value);
    } else if (key == "CurrentSelectedLanguage") {
        CurrentSelectedLanguage = fromLatin1(value);
    } else if (key == "LastSelectedKeyboard") {
        LastSelectedKeyboard = fromLatin1(value);
    } else if (key == "LastSelectedLanguage") {
        LastSelectedLanguage = fromLatin1(value);
    } else if (key == "ToggleKey") {
        ToggleKey.parse(value);
    } else if (key == "KeyboardKey") {
        KeyboardKey.parse(value);
    } else if (key == "HelpKey") {
        HelpKey.parse(value);
    } else if (key == "SettingsKey") {
        SettingsKey.parse(value);
    } else if (key == "MenuKey") {
        MenuKey.parse(value);
    } else if (key == "ExitKey") {
        ExitKey.parse(value);
    } else if (key == "HideKeyboard") {
        HideKeyboard = readFlag(value);
    } else if (key == "BlockShortcutKey") {
        BlockShortcutKey = readFlag(value);
    } else if (key == "CheckForUpdate") {
        CheckForUpdate = readFlag(value);
    } else if (key == "LastUpdateCheckedOn") {
        // saveTo writes this field as a signed number. "-5" is read as 4294967291, and the cast
        // turns it back into -5. Text without digits leaves the field alone.
        if (const auto seconds = readUnsigned32(value)) {
            LastUpdateCheckedOn = static_cast<int32_t>(*seconds);
        }
    } else if (key == "RememberProgramLanguage") {
        RememberProgramLanguage = readFlag(value);
    } else {
        applyPlaceLine(key, value);
    }
}

bool TalvornIMESettings::save() const {
    // saveTo is kept apart from the file handling, so the same text can go to any stream.
    return writeWholeFile(path_, [this](std::ostream& out) { saveTo(out); });
}

void TalvornIMESettings::saveTo(std::ostream& out) const {
    writeLine(out, "CurrentSelectedKeyboard", toLatin1(CurrentSelectedKeyboard));
    writeLine(out, "CurrentSelectedLanguage", toLatin1(CurrentSelectedLanguage));
    writeLine(out, "LastSelectedKeyboard", toLatin1(LastSelectedKeyboard));
    writeLine(out, "LastSelectedLanguage", toLatin1(LastSelectedLanguage));
    writeLine(out, "ToggleKey", ToggleKey.fileValue());
    writeLine(out, "KeyboardKey", KeyboardKey.fileValue());
    writeLine(out, "HelpKey", HelpKey.fileValue());
    writeLine(out, "SettingsKey", SettingsKey.fileValue());
    writeLine(out, "MenuKey", MenuKey.fileValue());
    writeLine(out, "ExitKey", ExitKey.fileValue());
    writeLine(out, "HideKeyboard", HideKeyboard ? "1" : "0");
    writeLine(out, "BlockShortcutKey", BlockShortcutKey ? "1" : "0");
    writeLine(out, "CheckForUpdate", CheckForUpdate ? "1" : "0");
    writeLine(out, "LastUpdateCheckedOn", std::to_string(LastUpdateCheckedOn));
    writeLine(out, "RememberProgramLanguage", RememberProgramLanguage ? "1" : "0");
    // Nothing but the place may follow this return; a line for another setting has to be written
    // above it.
    if (!KeyboardWindowPlace) return;
    const WindowPlace& place = *KeyboardWindowPlace;
    // The order must match kPlaceKeys, because the index alone pairs a number with its key.
    const int32_t values[] = {place.left, place.top, place.width, place.height};
    for (std::size_t index = 0; index < std::size(kPlaceKeys); ++index)
        writeLine(out, kPlaceKeys[index], std::to_string(values[index]));
}

}  // namespace talvorn
