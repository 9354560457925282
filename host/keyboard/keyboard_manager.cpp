/*
 * Owns the keyboards in a name-ordered map and tracks the current, last and first plug-in ones by
 * raw pointers into it. Library files pass from discover through both addKeyboard overloads: the
 * first loads and binds, the second registers. Keyboards leave the map only in the destructor,
 * which keeps those pointers valid.
 */
#include "keyboard_manager.h"

#include "ime_keyboard.h"

namespace talvorn {

KeyboardManager::KeyboardManager(LibraryLoader& loader) : loader_(loader) {
    auto builtIn = std::make_unique<Keyboard>();
    // Taken before the move below; moving the unique_ptr leaves the keyboard at the same address.
    current_ = last_ = builtIn_ = builtIn.get();
    keyboards_.emplace(builtIn->getKBName(), std::move(builtIn));
}

KeyboardManager::~KeyboardManager() {
    current_ = last_ = firstPlugin_ = builtIn_ = nullptr;
    keyboards_.clear();
}

std::size_t KeyboardManager::discover(const std::filesystem::path& folder) {
    std::size_t added = 0;
    for (const auto& file : loader_.findLibraries(folder)) {
        if (addKeyboard(file)) ++added;
    }
    return added;
}

bool KeyboardManager::addKeyboard(const std::filesystem::path& fullPath) {
    auto library = loader_.load(fullPath);
    if (!library) return false;
    auto keyboard = std::make_unique<ImeKeyboard>();
    if (!keyboard->load(std::move(library))) return false;
    return addKeyboard(std::move(keyboard));
}

bool KeyboardManager::addKeyboard(std::unique_ptr<Keyboard> keyboard) {
    if (!keyboard) return false;
    Keyboard* added = keyboard.get();
    // try_emplace leaves its argument unmoved when the name exists, so the parameter still owns
    // the rejected keyboard.
    const auto [entry, inserted] = keyboards_.try_emplace(added->getKBName(), std::move(keyboard));
    if (!inserted) return false;  // the unused keyboard (and its library) is released here
    current_ = added;
    // Size 2 means the built-in keyboard plus this one; as the map only grows, this happens once.
    if (keyboards_.size() == 2) firstPlugin_ = added;
    return true;
}

Keyboard* KeyboardManager::findKeyboard(const std::u16string& name) const {
    const auto entry = keyboards_.find(name);
    return entry == keyboards_.end() ? nullptr : entry->second.get();
}

void KeyboardManager::selectKeyboard(const std::u16string& name, const std::u16string& language) {
    Keyboard* keyboard = findKeyboard(name);
    if (keyboard == nullptr) return;
    // Selecting the keyboard that is already current makes last and current the same.
    last_ = current_;
    current_ = keyboard;
    current_->setLanguage(language);
}

std::u16string KeyboardManager::systemVersions() const {
    std::u16string versions;
    for (const auto& [name, keyboard] : keyboards_) versions += keyboard->getSystemVersion();
    return versions;
}

}  // namespace talvorn
