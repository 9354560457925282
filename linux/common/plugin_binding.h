// TalvornIndic.so bound through its 17 exports, the way every host uses it:
// load, look every export up by name, and refuse a library that lacks one.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "TalvornIndic.h"
#include "keyboard.h"

namespace talvorn::desktop {

struct PluginExports {
    decltype(&::getLanguages) getLanguages = nullptr;
    decltype(&::getEnabledLanguages) getEnabledLanguages = nullptr;
    decltype(&::getLanguage) getLanguage = nullptr;
    decltype(&::getHelp) getHelp = nullptr;
    decltype(&::getHelpPage) getHelpPage = nullptr;
    decltype(&::getHelpImage) getHelpImage = nullptr;
    decltype(&::getKBName) getKBName = nullptr;
    decltype(&::setLanguage) setLanguage = nullptr;
    decltype(&::getIcon) getIcon = nullptr;
    decltype(&::process) process = nullptr;
    decltype(&::reset) reset = nullptr;
    decltype(&::getMaxStrLen) getMaxStrLen = nullptr;
    decltype(&::getKBVersion) getKBVersion = nullptr;
    decltype(&::getKBDescription) getKBDescription = nullptr;
    decltype(&::getKBCopyright) getKBCopyright = nullptr;
    decltype(&::getSettingsDialog) getSettingsDialog = nullptr;
    decltype(&::getSystemVersion) getSystemVersion = nullptr;
};

class PluginKeyboard : public Keyboard {
  public:
    PluginKeyboard() = default;
    ~PluginKeyboard() override;
    PluginKeyboard(const PluginKeyboard&) = delete;
    PluginKeyboard& operator=(const PluginKeyboard&) = delete;

    // Loads the library; false (with the reason in error()) when it cannot be
    // loaded, lacks an export or reports no room for text.
    bool load(const std::filesystem::path& library);
    // Unloads and loads the library again, so that its engine reads the
    // settings file anew; the language selected before is selected again.
    bool reload();
    bool loaded() const { return library_ != nullptr; }
    const std::string& error() const { return error_; }

    // One text export's answer.
    std::u16string text(void (*getter)(TalvornChar*)) const;
    const PluginExports& exports() const { return exports_; }

    void select(const std::u16string& language) override;
    const std::u16string& selected() const override { return selected_; }
    Edit process(char16_t character) override;
    void reset() override;
    int32_t iconId() const;

  private:
    void unload();

    void* library_ = nullptr;
    std::filesystem::path path_;
    PluginExports exports_;
    int32_t maxStrLen_ = 0;
    std::u16string selected_;
    std::string error_;
};

}  // namespace talvorn::desktop
