/*
 * Holds one shortcut and turns it into text for display and for the file, and back. set stores
 * letters in lower case, so equals can compare plain fields, and keyText raises them again for
 * both kinds of text. fileValue and parse form a pair: Ctrl with key 118 is written as "10F7" and
 * read back as 118.
 */
#include "shortcut_key.h"

#include "config_text.h"

namespace talvorn {

namespace {

constexpr int32_t kF1 = 112;
constexpr int32_t kF12 = 123;

bool isFunctionKey(int32_t key) {
    return key >= kF1 && key <= kF12;
}
char toUpperAscii(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
}

}  // namespace

void ShortcutKey::clear() {
    set(false, false, -1, true);
}

void ShortcutKey::set(bool withCtrl, bool withAlt, int32_t keyCode, bool keyIsChar) {
    ctrl = withCtrl;
    alt = withAlt;
    // Only characters are folded. The code 113 is "q" as a character but F2 as a virtual key, so
    // isChar has to be compared as well.
    key = keyIsChar && keyCode >= 'A' && keyCode <= 'Z' ? keyCode + 32 : keyCode;
    isChar = keyIsChar;
}

bool ShortcutKey::equals(const ShortcutKey& other) const {
    return ctrl == other.ctrl && alt == other.alt && key == other.key && isChar == other.isChar;
}

void ShortcutKey::copyFrom(const ShortcutKey& other) {
    *this = other;
}

std::u16string ShortcutKey::keyText() const {
    if (!isChar && isFunctionKey(key)) {
        // Key 118 gives 7 and key 123 gives 12, whose digits are written one at a time.
        const int number = key - (kF1 - 1);
        std::u16string text = u"F";
        if (number >= 10) text.push_back(u'1');
        text.push_back(static_cast<char16_t>(u'0' + number % 10));
        return text;
    }
    // The cleared key, -1, would otherwise turn into the unit 0xFFFF.
    if (key < 0 || key > 0xFFFF) return {};
    const auto unit = static_cast<char16_t>(key >= 'a' && key <= 'z' ? key - 32 : key);
    return std::u16string(1, unit);
}

std::u16string ShortcutKey::displayText() const {
    std::u16string text;
    if (ctrl) text += u"Ctrl+";
    if (alt) text += u"Alt+";
    return text + keyText();
}

std::string ShortcutKey::fileValue() const {
    std::string value;
    value.push_back(ctrl ? '1' : '0');
    value.push_back(alt ? '1' : '0');
    return value + toLatin1(keyText());
}

void ShortcutKey::parse(std::string_view value) {
    if (value.size() < 3) return;
    const bool withCtrl = value[0] == '1';
    const bool withAlt = value[1] == '1';
    const std::string_view rest = value.substr(2);
    const char c = toUpperAscii(rest[0]);
    // "10F" alone is the letter F. "10F13" is out of range and also falls through to the letter,
    // with the digits ignored.
    if (c == 'F' && rest.size() >= 2) {
        const int64_t number = readLeadingInteger(rest.substr(1));
        if (number >= 1 && number <= 12) {
            set(withCtrl, withAlt, static_cast<int32_t>(kF1 - 1 + number), false);
            return;
        }
    }
    set(withCtrl, withAlt, static_cast<unsigned char>(c), true);
}

}  // namespace talvorn
