#include "talvorn_ime_settings.h"

#include <ctime>
#include <fstream>
#include <ostream>

#include "config_text.h"

namespace talvorn {

namespace {

constexpr uint32_t kSevenDays = 604800;
constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

ShortcutKey shortcut(bool ctrl, bool alt, int32_t key, bool isChar) {
    ShortcutKey value;
    value.set(ctrl, alt, key, isChar);
    return value;
}

bool readFlag(std::string_view value) {
    return !value.empty() && value.front() == '1';
}

void writeLine(std::ostream& out, std::string_view key, std::string_view value) {
    out << key << '=' << value << "\r\n";
}

}  // namespace

int32_t currentTime32() {
    return static_cast<int32_t>(static_cast<uint32_t>(std::time(nullptr)));
}

TalvornIMESettings::TalvornIMESettings(std::filesystem::path path)
    : TalvornIMESettings(std::move(path), currentTime32()) {}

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
    if (!in.is_open()) return;
    loadFrom(in);
}

void TalvornIMESettings::loadFrom(std::istream& in) {
    std::string line;
    bool first = true;
    for (LineRead read = readConfigLine(in, line); read != LineRead::End;
         read = readConfigLine(in, line)) {
        std::string_view text(line);
        // An editor that saved the file as UTF-8 put a byte-order mark before the first key.
        if (first && text.starts_with(kUtf8ByteOrderMark)) text.remove_prefix(3);
        first = false;
        if (read != LineRead::Line) continue;
        const auto equals = text.find('=');
        if (equals == std::string_view::npos || equals == 0) continue;
        applyLine(text.substr(0, equals), text.substr(equals + 1));
    }
}

void TalvornIMESettings::applyLine(std::string_view key, std::string_view value) {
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
        if (const auto seconds = readUnsigned32(value)) {
            LastUpdateCheckedOn = static_cast<int32_t>(*seconds);
        }
    }
}

bool TalvornIMESettings::save() const {
    std::ofstream out(path_, std::ios::binary | std::ios::trunc);
    if (!out.is_open()) return false;
    saveTo(out);
    out.flush();
    return out.good();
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
}

}  // namespace talvorn
