// One input context typing one language through the keyboard: decides, key
// by key, what the client is asked to do. Clients that report the text around
// the cursor get the keyboard's edits as deletions and commits; the others
// see the word being typed as preedit, committed when the word ends.
#pragma once

#include <string>

#include "key_kinds.h"
#include "keyboard.h"

namespace talvorn::desktop {

struct SurroundingText {
    std::u16string beforeCursor;  // as the client last reported it
    bool selection = false;       // some text is selected
};

class Client {
  public:
    virtual ~Client() = default;
    // True once the client has reported the text around the cursor.
    virtual bool supportsSurroundingText() const = 0;
    virtual SurroundingText surroundingText() const = 0;
    virtual void deleteBeforeCursor(int characters) = 0;
    virtual void commit(const std::u16string& text) = 0;
    // Shows the preedit (empty hides it) so that the client commits it by
    // itself on focus out and on reset.
    virtual void showPreedit(const std::u16string& text) = 0;
};

class InputSession {
  public:
    InputSession(std::u16string language, Keyboard& keyboard, Client& client);

    // True when the key press is consumed; false lets the application have it.
    bool keyPress(const KeyPress& key);
    void focusIn();
    void focusOut();
    // The client moved the caret (a click, a selection) or asked for a reset.
    void clientReset();
    // Password fields get every key unchanged.
    void setPasswordField(bool password);
    // Ends the word being typed: a preedit is committed, the keyboard reset.
    void finishWord();

    const std::u16string& language() const { return language_; }

  private:
    void selectOwnLanguage();
    void switchPath(bool toPreedit);
    void forgetWord();
    void leaveWordToClient();
    void apply(const Edit& edit);
    bool passCharacter(char16_t character);
    bool passBackspace();

    std::u16string language_;
    Keyboard& keyboard_;
    Client& client_;
    // In the preedit, the word being typed. Otherwise the text typed before the
    // cursor since the last reset, which the keyboard's deletions never reach
    // beyond; Backspace shortens it like the screen.
    std::u16string word_;
    bool wordInPreedit_ = false;
    bool preeditShown_ = false;
    bool passwordField_ = false;
};

}  // namespace talvorn::desktop
