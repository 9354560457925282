#include "input_session.h"

#include "text_units.h"

namespace talvorn::desktop {

InputSession::InputSession(std::u16string language, Keyboard& keyboard, Client& client)
    : language_(std::move(language)), keyboard_(keyboard), client_(client) {}

bool InputSession::keyPress(const KeyPress& key) {
    if (passwordField_) return false;
    KeyKind kind = classifyKey(key);
    if (kind == KeyKind::Modifier) return false;  // Shift comes before every capital letter
    if (kind == KeyKind::Chord || kind == KeyKind::Other) {
        finishWord();
        return false;
    }
    selectOwnLanguage();
    bool preedit = !client_.supportsSurroundingText();
    if (preedit != wordInPreedit_) switchPath(preedit);

    char16_t character = kind == KeyKind::Backspace ? u'\b' : char16_t(key.character);
    Edit edit = keyboard_.process(character);
    if (edit.handled) {
        apply(edit);
        return true;
    }
    return kind == KeyKind::Backspace ? passBackspace() : passCharacter(character);
}

// The word is measured in the units the keyboard counts; what the client is
// asked to delete is counted in characters. The word remembers exactly what
// was typed, while the client's report of its text may lag behind fast typing.
void InputSession::apply(const Edit& edit) {
    if (wordInPreedit_) {
        dropLastUnits(word_, edit.backspaces);
        word_ += edit.text;
        client_.showPreedit(word_);
        preeditShown_ = !word_.empty();
        return;
    }
    int characters =
        edit.backspaces <= int(word_.size())
            ? charactersInLastUnits(word_, edit.backspaces)
            : charactersInLastUnits(client_.surroundingText().beforeCursor, edit.backspaces);
    if (characters > 0) client_.deleteBeforeCursor(characters);
    if (!edit.text.empty()) client_.commit(edit.text);
    dropLastUnits(word_, edit.backspaces);
    word_ += edit.text;
}

// A character the keyboard does not replace is typed as itself, and stays part
// of the word the keyboard remembers. It is committed rather than passed on:
// a key handed back to the client arrives after commits made for later keys.
bool InputSession::passCharacter(char16_t character) {
    if (wordInPreedit_) {
        std::u16string text = word_ + character;
        forgetWord();
        client_.commit(text);
        return true;
    }
    word_ += character;
    client_.commit(std::u16string(1, character));
    return true;
}

// Backspace that the keyboard does not undo deletes one character. Where the
// client reports its text, that deletion is made like the keyboard's own, for
// the same reason of order; at the start of a line or over a selection the
// application's own Backspace does what it should.
bool InputSession::passBackspace() {
    if (wordInPreedit_) {
        if (word_.empty()) return false;
        dropLastUnits(word_, 1);
        std::u16string rest = word_;
        forgetWord();
        if (!rest.empty()) client_.commit(rest);
        return true;
    }
    if (word_.empty()) {
        SurroundingText surrounding = client_.surroundingText();
        if (surrounding.selection || surrounding.beforeCursor.empty()) return false;
    }
    dropLastUnits(word_, 1);
    client_.deleteBeforeCursor(1);
    return true;
}

// A client may start reporting its text after the first keys of a word (it
// learns that the input method wants it), or stop. A word in the preedit goes
// on as committed text; committed text cannot go on in a preedit.
void InputSession::switchPath(bool toPreedit) {
    if (toPreedit) {
        finishWord();
    } else {
        if (preeditShown_) client_.showPreedit(u"");
        preeditShown_ = false;
        if (!word_.empty()) client_.commit(word_);
    }
    wordInPreedit_ = toPreedit;
}

void InputSession::forgetWord() {
    if (preeditShown_) client_.showPreedit(u"");
    preeditShown_ = false;
    word_.clear();
    keyboard_.reset();
}

void InputSession::finishWord() {
    std::u16string pending = wordInPreedit_ ? word_ : std::u16string();
    forgetWord();
    if (!pending.empty()) client_.commit(pending);
}

// Another input context typed in another language since this one's last key:
// the keyboard no longer knows this word.
void InputSession::selectOwnLanguage() {
    if (keyboard_.selected() == language_) return;
    finishWord();
    keyboard_.select(language_);
}

void InputSession::focusIn() {
    keyboard_.select(language_);
    preeditShown_ = false;
    word_.clear();
}

void InputSession::focusOut() {
    leaveWordToClient();
}
void InputSession::clientReset() {
    leaveWordToClient();
}

// The preedit was shown so that the client commits it itself here.
void InputSession::leaveWordToClient() {
    preeditShown_ = false;
    word_.clear();
    keyboard_.reset();
}

void InputSession::setPasswordField(bool password) {
    if (password && !passwordField_) finishWord();
    passwordField_ = password;
}

}  // namespace talvorn::desktop
