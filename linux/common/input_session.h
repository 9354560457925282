// One input context typing one language through the keyboard: decides, key
// by key, what the client is asked to do. Clients that can report the text
// around the cursor get the keyboard's edits as deletions and commits, from
// the first key of an empty field on; the others see the word being typed as
// preedit, committed when the word ends.
//
// A word ends (the keyboard starts afresh) on a reset, a focus change, a key
// that is not typing, and when the client's report of the text before the
// cursor no longer ends with what the session typed for the word: the user
// clicked or the application changed the text. A client that gains or loses
// the capability in the middle of a word keeps the word.
//
// A report is trusted to show this widget's text only once one made since the
// focus came has shown what the session typed there: until then it may be the
// last report of another widget (Qt has one input context for a window, and
// fcitx5-qt keeps the previous widget's text for a widget that reports none,
// and counts the deletions it is asked for against it).
#pragma once

#include <string>
#include <vector>

#include "key_kinds.h"
#include "keyboard.h"
#include "surrounding_text.h"

namespace talvorn::desktop {

class Client {
  public:
    virtual ~Client() = default;
    // True while the client can report the text around the cursor (and so
    // apply deletions), whether or not it has reported any yet: an empty
    // field may never report.
    virtual bool supportsSurroundingText() const = 0;
    // The client's last report exactly as it came (its own cursor count); an
    // empty text with the cursor at 0 when none came.
    virtual SurroundingText surroundingText() const = 0;
    // Deletes before the cursor; `count` is counted the way the client counts
    // its cursor (the session works out which from the reports).
    virtual void deleteBeforeCursor(int count) = 0;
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
    void readReport(bool reports);
    bool userMovedAway(const SurroundingText& report);
    bool showsOwnTyping(const SurroundingText& report) const;
    bool reportsTrusted() const;
    std::u16string textAfterCursor(const SurroundingText& report) const;
    bool wantsPreedit(bool reports, const Edit& edit) const;
    void switchPath(bool toPreedit);
    void forgetWord();
    void clearWord();
    void leaveWordToClient();
    void apply(const Edit& edit);
    void eraseUnits(int units);
    int countForClient(std::u16string_view text, int units) const;
    void showWordPreedit();
    void noteShown(std::u16string_view shown);
    bool passCharacter(char16_t character);
    bool passBackspace();

    std::u16string language_;
    Keyboard& keyboard_;
    Client& client_;
    // The text typed since the last reset, which the keyboard's deletions never
    // reach beyond; Backspace shortens it like the screen. Its first
    // `committed_` units are on the screen, the rest is the preedit.
    std::u16string word_;
    size_t committed_ = 0;
    bool wordInPreedit_ = false;
    bool preeditShown_ = false;
    bool passwordField_ = false;
    Counting counting_ = Counting::Unknown;
    // The client's report when the word began, and the states of the word a
    // later report may show (it may lag behind fast typing), oldest first.
    SurroundingText reportAtWordStart_;
    std::vector<std::u16string> statesShown_;
    // The report when the focus came, and whether a later one has shown the
    // session's own typing.
    SurroundingText reportAtFocusIn_;
    bool reportsFollowTyping_ = false;
};

}  // namespace talvorn::desktop
