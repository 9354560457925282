// The registry of keyboards: the built-in one plus one per plug-in library, keyed by
// keyboard name, with the current and the previously current keyboard.
#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "keyboard.h"
#include "library.h"

namespace talvorn {

class KeyboardManager {
  public:
    using KeyboardMap = std::map<std::u16string, std::unique_ptr<Keyboard>>;

    // Registers the built-in keyboard as both current and last keyboard.
    explicit KeyboardManager(LibraryLoader& loader);
    KeyboardManager(const KeyboardManager&) = delete;
    KeyboardManager& operator=(const KeyboardManager&) = delete;
    virtual ~KeyboardManager();

    // Tries every library file of the folder; returns how many keyboards were added.
    std::size_t discover(const std::filesystem::path& folder);
    // Loads one library by full path and registers its keyboard.
    bool addKeyboard(const std::filesystem::path& fullPath);
    // Registers a keyboard under its getKBName and makes it current. A name that is already
    // registered keeps its first keyboard: the new one is released at once and the current
    // keyboard stays as it was.
    bool addKeyboard(std::unique_ptr<Keyboard> keyboard);

    Keyboard* findKeyboard(const std::u16string& name) const;
    // Known name: the current keyboard becomes the last, the named one current, and its
    // setLanguage is called. An unknown name changes nothing.
    void selectKeyboard(const std::u16string& name, const std::u16string& language);

    Keyboard& currentKeyboard() const { return *current_; }
    Keyboard& lastKeyboard() const { return *last_; }
    Keyboard* firstPluginKeyboard() const { return firstPlugin_; }
    // True while the built-in English keyboard is current (cheap: the hook asks on every key).
    bool builtInIsCurrent() const { return current_ == builtIn_; }
    std::size_t keyboardCount() const { return keyboards_.size(); }
    const KeyboardMap& keyboards() const { return keyboards_; }

    // Every keyboard's getSystemVersion in name order, joined without separator.
    std::u16string systemVersions() const;

  private:
    LibraryLoader& loader_;
    KeyboardMap keyboards_;
    Keyboard* current_ = nullptr;
    Keyboard* last_ = nullptr;
    Keyboard* firstPlugin_ = nullptr;
    Keyboard* builtIn_ = nullptr;
};

}  // namespace talvorn
