/*
 * Keeps the simulated text: each key goes to the keyboard function first, and only a key it leaves
 * unhandled acts on the text directly.
 */
#include "typist.h"

#include <algorithm>

namespace talvorn {

EditResult Typist::type(uint32_t character, bool ctrl, bool alt) {
    EditResult edit = keyboard_(character, ctrl, alt);
    if (edit.handled) {
        // Clamped to between 0 and the text's length, so the subtraction below cannot wrap.
        size_t deleted =
            std::min<size_t>(size_t(std::max<int16_t>(edit.backspaces, 0)), screen_.size());
        screen_.resize(screen_.size() - deleted);
        screen_ += edit.text;
    } else if (ctrl || alt) {
        // A chord is the application's business; it types nothing here.
    } else if (character == 8) {
        deleteCharacter();
    } else if (character == 13) {
        screen_ += u'\n';
    } else if (character >= 32 || character == 9 || character == 10) {
        screen_ += char16_t(character);
    }
    return edit;
}

void Typist::deleteCharacter() {
    if (screen_.empty()) return;
    const std::size_t size = screen_.size();
    // A low surrogate goes together with the high one before it; an unpaired one goes alone.
    const bool pair = size >= 2 && screen_[size - 1] >= 0xDC00 && screen_[size - 1] <= 0xDFFF &&
                      screen_[size - 2] >= 0xD800 && screen_[size - 2] <= 0xDBFF;
    screen_.resize(size - (pair ? 2 : 1));
}

void Typist::typeKeys(std::string_view keys) {
    // Through unsigned char, a byte above 127 does not sign-extend into a huge character.
    for (char key : keys) type(static_cast<unsigned char>(key));
}

}  // namespace talvorn
