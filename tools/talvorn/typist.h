// Applies a keyboard's edits to a text the way the host applies them to the
// focused application: backspaces first, then the text; a key the keyboard
// does not handle reaches the text as itself. A Backspace that reaches the text
// deletes a whole character, as desktop applications do (the keyboard's own
// Backspaces count UTF-16 units, as the host turns them into the application's).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "key_manager.h"

namespace talvorn {

using KeyboardFunction = std::function<EditResult(uint32_t character, bool ctrl, bool alt)>;

class Typist {
  public:
    explicit Typist(KeyboardFunction keyboard, std::u16string initialText = {})
        : keyboard_(std::move(keyboard)), screen_(std::move(initialText)) {}

    // Types one UTF-16 unit; returns the keyboard's edit.
    EditResult type(uint32_t character, bool ctrl = false, bool alt = false);
    // Types each character of an ASCII key string; "\b" (one byte 8) is Backspace.
    void typeKeys(std::string_view keys);

    const std::u16string& screen() const { return screen_; }

  private:
    void deleteCharacter();

    KeyboardFunction keyboard_;
    std::u16string screen_;
};

}  // namespace talvorn
