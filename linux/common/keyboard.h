// What the input session needs of a keyboard: the plug-in's process and reset
// for one language at a time.
#pragma once

#include <string>

namespace talvorn::desktop {

// One edit: delete `backspaces` UTF-16 units before the cursor, then type `text`.
struct Edit {
    bool handled = false;
    int backspaces = 0;
    std::u16string text;
};

class Keyboard {
  public:
    virtual ~Keyboard() = default;
    // Selects the language (which also ends the word being typed).
    virtual void select(const std::u16string& language) = 0;
    virtual const std::u16string& selected() const = 0;
    virtual Edit process(char16_t character) = 0;
    virtual void reset() = 0;
};

}  // namespace talvorn::desktop
