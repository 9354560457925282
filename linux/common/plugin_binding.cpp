/*
 * Loads the keyboard library, keeps pointers to its exports and turns its C buffers into strings
 * and edits. The handle, the exports and the buffer size are set together after a complete load
 * and cleared together on unload, so a non-null handle means that the exports can be called. The
 * path and the selected language outlive an unload, which is what lets a reload restore the same
 * state.
 */
#include "plugin_binding.h"

#include <dlfcn.h>

#include <algorithm>
#include <vector>

namespace talvorn::desktop {

namespace {

template <typename Function>
bool bind(void* library, const char* name, Function& slot, std::string& error) {
    slot = reinterpret_cast<Function>(dlsym(library, name));
    // Keeps the first reason found, so later missing names do not replace it.
    if (!slot && error.empty()) error = std::string("the keyboard library lacks ") + name;
    return slot != nullptr;
}

}  // namespace

PluginKeyboard::~PluginKeyboard() {
    unload();
}

// The export pointers lead into the library's code and would dangle after dlclose, so they are
// cleared with the handle.
void PluginKeyboard::unload() {
    if (library_) dlclose(library_);
    library_ = nullptr;
    exports_ = PluginExports();
    maxStrLen_ = 0;
}

bool PluginKeyboard::load(const std::filesystem::path& library) {
    // The old library goes first: dlopen on one that is still open returns the same instance, with
    // its state as it was. A failed load therefore leaves no keyboard loaded.
    unload();
    error_.clear();
    // Kept even when the load fails, so that a later reload can try the same path again.
    path_ = library;
    void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* reason = dlerror();
        error_ = reason ? reason : "cannot load " + library.string();
        return false;
    }
    PluginExports e;
    // The single & does not short-circuit, so every export is looked up even after one is missing.
    bool complete = bind(handle, "getLanguages", e.getLanguages, error_) &
                    bind(handle, "getEnabledLanguages", e.getEnabledLanguages, error_) &
                    bind(handle, "getLanguage", e.getLanguage, error_) &
                    bind(handle, "getHelp", e.getHelp, error_) &
                    bind(handle, "getHelpPage", e.getHelpPage, error_) &
                    bind(handle, "getHelpImage", e.getHelpImage, error_) &
                    bind(handle, "getKBName", e.getKBName, error_) &
                    bind(handle, "setLanguage", e.setLanguage, error_) &
                    bind(handle, "getIcon", e.getIcon, error_) &
                    bind(handle, "process", e.process, error_) &
                    bind(handle, "reset", e.reset, error_) &
                    bind(handle, "getMaxStrLen", e.getMaxStrLen, error_) &
                    bind(handle, "getKBVersion", e.getKBVersion, error_) &
                    bind(handle, "getKBDescription", e.getKBDescription, error_) &
                    bind(handle, "getKBCopyright", e.getKBCopyright, error_) &
                    bind(handle, "getSettingsDialog", e.getSettingsDialog, error_) &
                    bind(handle, "getSystemVersion", e.getSystemVersion, error_);
    // Called only when every export was found, since the pointer may otherwise be null.
    int32_t room = complete ? e.getMaxStrLen() : 0;
    if (complete && room < 1) error_ = "the keyboard library reports no room for text";
    if (!complete || room < 1) {
        dlclose(handle);
        return false;
    }
    library_ = handle;
    exports_ = e;
    maxStrLen_ = room;
    // A freshly loaded library knows nothing of the earlier selection, or of one made while none
    // was loaded.
    if (!selected_.empty()) exports_.setLanguage(selected_.c_str());
    return true;
}

bool PluginKeyboard::reload() {
    return load(path_);
}

std::u16string PluginKeyboard::text(void (*getter)(TalvornChar*)) const {
    if (!library_ || !getter) return {};
    // One unit more than the library's stated maximum, zeroed, and the last unit is set to zero
    // again after the call: the string built from the buffer ends inside it even if the getter
    // wrote no terminator.
    std::vector<TalvornChar> buffer(size_t(maxStrLen_) + 1, 0);
    getter(buffer.data());
    buffer.back() = 0;
    return std::u16string(buffer.data());
}

void PluginKeyboard::select(const std::u16string& language) {
    selected_ = language;
    if (library_) exports_.setLanguage(language.c_str());
}

Edit PluginKeyboard::process(char16_t character) {
    Edit edit;
    if (!library_) return edit;
    uint16_t record[TalvornKeyOutputUnits] = {};
    exports_.process(character, false, false, record);
    edit.handled = record[0] != 0;
    if (!edit.handled) return edit;
    edit.backspaces = record[1];
    // The record holds a handled flag, the backspaces, the text length and then the text from unit
    // 3. The length is capped at the units left after those three, so the copy stays inside the
    // record.
    size_t length = std::min<size_t>(record[2], TalvornKeyOutputUnits - 3);
    edit.text.assign(record + 3, record + 3 + length);
    return edit;
}

void PluginKeyboard::reset() {
    if (library_) exports_.reset();
}

int32_t PluginKeyboard::iconId() const {
    return library_ ? exports_.getIcon() : 0;
}

}  // namespace talvorn::desktop
