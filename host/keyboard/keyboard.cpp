/*
 * Gives the fixed answers of the built-in keyboard, which are also the defaults for a derived
 * keyboard that overrides only some operations. It holds no state: setLanguage and reset do
 * nothing, and the getters return constants or empty texts.
 */
#include "keyboard.h"

#include "resource.h"

namespace talvorn {

Keyboard::~Keyboard() = default;

std::u16string Keyboard::getLanguages() {
    return kBuiltInLanguage;
}
std::u16string Keyboard::getEnabledLanguages() {
    return kBuiltInLanguage;
}
std::u16string Keyboard::getLanguage() {
    return kBuiltInLanguage;
}
std::u16string Keyboard::getHelp() {
    return {};
}
std::u16string Keyboard::getHelpPage() {
    return {};
}
std::u16string Keyboard::getHelpImage() {
    return u"talvornime-english.gif";
}
std::u16string Keyboard::getKBName() {
    return kBuiltInKeyboardName;
}
std::u16string Keyboard::getKBVersion() {
    return {};
}
std::u16string Keyboard::getKBDescription() {
    return {};
}
std::u16string Keyboard::getKBCopyright() {
    return {};
}
void Keyboard::setLanguage(const std::u16string&) {}
IconSource Keyboard::getIcon() {
    return IconSource{nullptr, IDI_ENGLISH};
}
WindowHandle Keyboard::getSettingsDialog(WindowHandle) {
    return nullptr;
}
void Keyboard::process(uint32_t, bool, bool, KeyOutput& output) {
    // Zeroes only the three header units, so a reused record reads as unhandled with length 0
    // although old characters remain behind it.
    output.clear();
}
void Keyboard::reset() {}
std::u16string Keyboard::getSystemVersion() {
    return {};
}

}  // namespace talvorn
