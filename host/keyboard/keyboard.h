// A keyboard as the host sees it. The base class is the built-in "English" keyboard,
// which leaves every keystroke untouched.
#pragma once

#include <cstdint>
#include <string>

#include "key_output.h"

namespace talvorn {

// An opaque window handle (HWND on Windows).
using WindowHandle = void*;

// Where a keyboard's icon lives: an icon resource of a module. A null module means the
// program itself. The platform layer loads it at 32 by 32 pixels.
struct IconSource {
    void* module = nullptr;
    int32_t resourceId = 0;
};

inline constexpr const char16_t* kBuiltInKeyboardName = u"TalvornIME";
inline constexpr const char16_t* kBuiltInLanguage = u"English";

// All operations run on the main thread. Text results are copies owned by the caller.
class Keyboard {
  public:
    Keyboard() = default;
    Keyboard(const Keyboard&) = delete;
    Keyboard& operator=(const Keyboard&) = delete;
    virtual ~Keyboard();

    virtual std::u16string getLanguages();
    virtual std::u16string getEnabledLanguages();
    virtual std::u16string getLanguage();
    virtual std::u16string getHelp();
    virtual std::u16string getHelpPage();
    virtual std::u16string getHelpImage();
    virtual std::u16string getKBName();
    virtual std::u16string getKBVersion();
    virtual std::u16string getKBDescription();
    virtual std::u16string getKBCopyright();
    virtual void setLanguage(const std::u16string& language);
    virtual IconSource getIcon();
    virtual WindowHandle getSettingsDialog(WindowHandle parent);
    // Called from the keyboard hook for every typed character: must not allocate.
    virtual void process(uint32_t character, bool ctrl, bool alt, KeyOutput& output);
    virtual void reset();
    virtual std::u16string getSystemVersion();
};

}  // namespace talvorn
