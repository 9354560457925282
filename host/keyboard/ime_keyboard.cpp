/*
 * Binds a plug-in library and forwards the Keyboard operations to its exports. A successful load
 * comes first: it resolves the exports, sizes the text buffer from getMaxStrLen and only then
 * reads the system version. Text getters other than getSystemVersion go through callText, which
 * lends that one shared buffer to the plug-in and copies the result out, so two of them must not
 * run at once. Until load succeeds the export pointers are null, and calls give empty results or
 * do nothing.
 */
#include "ime_keyboard.h"

#include <algorithm>

namespace talvorn {

namespace {

// Function is deduced from the field passed in, so each address is cast to that export's own kind.
template <typename Function>
bool lookUp(const Library& library, const char* name, Function& function) {
    void* address = library.symbol(name);
    if (address == nullptr) return false;
    // An exported function's address, as every dynamic loader hands it out.
    function = reinterpret_cast<Function>(address);
    return true;
}

}  // namespace

ImeKeyboard::~ImeKeyboard() {
    buffer_.clear();
    buffer_.shrink_to_fit();
    // The pointers in exports_ lead into the library and must not be called after this.
    module_.reset();
}

bool ImeKeyboard::bind(const Library& library, Exports& exports) {
    // Stops at the first missing export.
#define TALVORN_LOOK_UP(name, kind) &&lookUp(library, #name, exports.name)
    return true TALVORN_INDIC_EXPORTS(TALVORN_LOOK_UP);
#undef TALVORN_LOOK_UP
}

bool ImeKeyboard::load(std::unique_ptr<Library> library) {
    if (!library || module_) return false;
    // Filled locally, so a failed load leaves exports_ and the buffer untouched.
    Exports exports;
    if (!bind(*library, exports)) return false;
    const int32_t maxStrLen = exports.getMaxStrLen();
    if (maxStrLen < 1 || maxStrLen > kMaxPluginStrLen) return false;
    module_ = std::move(library);
    exports_ = exports;
    maxStrLen_ = maxStrLen;
    buffer_.assign(static_cast<std::size_t>(maxStrLen_), u'\0');
    // Must follow the assign above: callText writes to buffer_[0].
    systemVersion_ = callText(exports_.getSystemVersion);
    return true;
}

std::u16string ImeKeyboard::callText(TextExport text) {
    if (text == nullptr) return {};
    // A plug-in that writes nothing then yields an empty text, not the previous call's.
    buffer_[0] = u'\0';
    text(buffer_.data());
    // A library that forgets the terminator is read only as far as the buffer goes.
    const auto end = std::find(buffer_.begin(), buffer_.end(), u'\0');
    return std::u16string(buffer_.begin(), end);
}

std::u16string ImeKeyboard::getLanguages() {
    return callText(exports_.getLanguages);
}
std::u16string ImeKeyboard::getEnabledLanguages() {
    return callText(exports_.getEnabledLanguages);
}
std::u16string ImeKeyboard::getLanguage() {
    return callText(exports_.getLanguage);
}
std::u16string ImeKeyboard::getHelp() {
    return callText(exports_.getHelp);
}
std::u16string ImeKeyboard::getHelpPage() {
    return callText(exports_.getHelpPage);
}
std::u16string ImeKeyboard::getHelpImage() {
    return callText(exports_.getHelpImage);
}
std::u16string ImeKeyboard::getKBName() {
    return callText(exports_.getKBName);
}
std::u16string ImeKeyboard::getKBVersion() {
    return callText(exports_.getKBVersion);
}
std::u16string ImeKeyboard::getKBDescription() {
    return callText(exports_.getKBDescription);
}
std::u16string ImeKeyboard::getKBCopyright() {
    return callText(exports_.getKBCopyright);
}
std::u16string ImeKeyboard::getSystemVersion() {
    return systemVersion_;
}

void ImeKeyboard::setLanguage(const std::u16string& language) {
    if (exports_.setLanguage != nullptr) exports_.setLanguage(language.c_str());
}

IconSource ImeKeyboard::getIcon() {
    if (exports_.getIcon == nullptr) return {};
    // Keeps the low 16 bits: 0x10065 becomes 0x65, and -1 becomes 65535.
    const auto resourceId =
        static_cast<int32_t>(static_cast<uint32_t>(exports_.getIcon()) & 0xFFFF);
    return IconSource{module_->handle(), resourceId};
}

WindowHandle ImeKeyboard::getSettingsDialog(WindowHandle parent) {
    return exports_.getSettingsDialog != nullptr ? exports_.getSettingsDialog(parent) : nullptr;
}

void ImeKeyboard::process(uint32_t character, bool ctrl, bool alt, KeyOutput& output) {
    output.clear();
    if (exports_.process == nullptr) return;
    exports_.process(character, ctrl, alt, output.data());
    // An answer of 300 backspaces and length 12 leaves here as 255 and 9.
    output.units[1] = std::min(output.units[1], kMaxEditBackspaces);
    output.units[2] = static_cast<uint16_t>(output.length());
}

void ImeKeyboard::reset() {
    if (exports_.reset != nullptr) exports_.reset();
}

}  // namespace talvorn
