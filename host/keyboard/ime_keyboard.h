// A keyboard bound to a plug-in library through its 17 exports.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "TalvornIndicExports.h"
#include "keyboard.h"
#include "library.h"

namespace talvorn {

// Largest text buffer a plug-in may ask for with getMaxStrLen.
inline constexpr int32_t kMaxPluginStrLen = 4096;
// Most backspaces taken from one answer; a larger number is cut to this.
inline constexpr uint16_t kMaxEditBackspaces = 255;

class ImeKeyboard : public Keyboard {
  public:
    ImeKeyboard() = default;
    ~ImeKeyboard() override;  // frees the text buffer, then releases the library

    // Binds the library by its 17 exports. Fails, releasing the library, when an export is
    // missing or getMaxStrLen answers less than 1 or more than kMaxPluginStrLen.
    bool load(std::unique_ptr<Library> library);

    std::u16string getLanguages() override;
    std::u16string getEnabledLanguages() override;
    std::u16string getLanguage() override;
    std::u16string getHelp() override;
    std::u16string getHelpPage() override;
    std::u16string getHelpImage() override;
    std::u16string getKBName() override;
    std::u16string getKBVersion() override;
    std::u16string getKBDescription() override;
    std::u16string getKBCopyright() override;
    void setLanguage(const std::u16string& language) override;
    IconSource getIcon() override;
    WindowHandle getSettingsDialog(WindowHandle parent) override;
    // The answer is kept within the record: length at most nine, backspaces at most
    // kMaxEditBackspaces.
    void process(uint32_t character, bool ctrl, bool alt, KeyOutput& output) override;
    void reset() override;
    // Read once at load, so that another thread can ask for it without calling the library.
    std::u16string getSystemVersion() override;

    int32_t maxStrLen() const { return maxStrLen_; }

  private:
    // The kinds of TalvornIndicExports.h, with the host's own text and window types.
    using TextExport = void (*)(char16_t*);
    using NameExport = void (*)(const char16_t*);
    using NumberExport = int32_t (*)();
    using ActionExport = void (*)();
    using ProcessExport = void (*)(uint32_t, bool, bool, uint16_t*);
    using DialogExport = void* (*)(void*);

    struct Exports {
#define TALVORN_EXPORT_FIELD(name, kind) kind##Export name = nullptr;
        TALVORN_INDIC_EXPORTS(TALVORN_EXPORT_FIELD)
#undef TALVORN_EXPORT_FIELD
    };

    static bool bind(const Library& library, Exports& exports);
    std::u16string callText(TextExport text);

    std::unique_ptr<Library> module_;
    Exports exports_;
    int32_t maxStrLen_ = 0;
    std::vector<char16_t> buffer_;
    std::u16string systemVersion_;
};

}  // namespace talvorn
