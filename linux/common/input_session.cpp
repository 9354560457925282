#include "input_session.h"

#include <algorithm>

#include "text_units.h"

namespace talvorn::desktop {

namespace {

// How much of the word a report must show: enough to tell a click from
// typing, little enough for clients that report only part of a long line.
constexpr size_t kUnitsCompared = 32;
// Reports lag behind fast typing by a few keys, never by this many.
constexpr size_t kStatesKept = 64;

bool hasSurrogates(std::u16string_view text) {
    return std::any_of(text.begin(), text.end(),
                       [](char16_t unit) { return unit >= 0xD800 && unit <= 0xDFFF; });
}

bool endsWith(std::u16string_view text, std::u16string_view tail) {
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

}  // namespace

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
    bool reports = client_.supportsSurroundingText();
    readReport(reports);

    char16_t character = kind == KeyKind::Backspace ? u'\b' : char16_t(key.character);
    Edit edit = keyboard_.process(character);
    bool preedit = wantsPreedit(reports, edit);
    if (preedit != wordInPreedit_) switchPath(preedit);
    if (edit.handled) {
        apply(edit);
        return true;
    }
    return kind == KeyKind::Backspace ? passBackspace() : passCharacter(character);
}

// What the client reported since the last key: how it counts, and whether the
// user moved away from the word (a click sends no reset in Qt or LibreOffice).
void InputSession::readReport(bool reports) {
    if (!reports) return;
    SurroundingText report = client_.surroundingText();
    counting_ = countingShownBy(report, counting_);
    if (!reportsFollowTyping_) reportsFollowTyping_ = showsOwnTyping(report);
    if (!wordInPreedit_ && !word_.empty() && userMovedAway(report)) forgetWord();
    if (word_.empty()) {
        reportAtWordStart_ = report;
        statesShown_.clear();
    }
}

// A report made before the client applied the word's first edit is the one
// the word began with. A later one, while the user types, shows the same text
// after the cursor, and before it some state of the word: the earliest one not
// yet passed, since reports lag behind fast typing and a word may go through
// the same state twice. States older than the one shown can no longer come.
bool InputSession::userMovedAway(const SurroundingText& report) {
    if (report == reportAtWordStart_) return false;
    std::u16string before = textBeforeCursor(report, counting_);
    std::u16string_view after = std::u16string_view(report.text).substr(before.size());
    if (after != textAfterCursor(reportAtWordStart_)) return true;
    for (size_t i = 0; i < statesShown_.size(); ++i) {
        if (endsWith(before, statesShown_[i])) {
            statesShown_.erase(statesShown_.begin(), statesShown_.begin() + long(i));
            return false;
        }
    }
    return true;
}

// A report that changed since the focus came and ends, before the cursor, with
// a state the session typed here: the client reports this widget's text.
bool InputSession::showsOwnTyping(const SurroundingText& report) const {
    if (report == reportAtFocusIn_) return false;
    std::u16string before = textBeforeCursor(report, counting_);
    return std::any_of(statesShown_.begin(), statesShown_.end(),
                       [&](const std::u16string& state) { return endsWith(before, state); });
}

// Deletions of letters of two units need both the client's way of counting
// and reports that show this widget's text.
bool InputSession::reportsTrusted() const {
    return counting_ != Counting::Unknown && reportsFollowTyping_;
}

std::u16string InputSession::textAfterCursor(const SurroundingText& report) const {
    return report.text.substr(textBeforeCursor(report, counting_).size());
}

// A client that cannot report its text gets the preedit. So does, for letters
// outside the BMP, one whose reports are not yet trusted: a deletion counted
// the wrong way, or against another widget's text, would leave half a letter.
bool InputSession::wantsPreedit(bool reports, const Edit& edit) const {
    if (!reports) return true;
    if (reportsTrusted()) return false;
    return hasSurrogates(std::u16string_view(word_).substr(committed_)) || hasSurrogates(edit.text);
}

// The word is measured in the units the keyboard counts; what the client is
// asked to delete is counted as the client counts. The word remembers exactly
// what was typed, while the client's report of its text may lag behind.
void InputSession::apply(const Edit& edit) {
    eraseUnits(edit.backspaces);
    word_ += edit.text;
    if (wordInPreedit_) {
        showWordPreedit();
        return;
    }
    if (!edit.text.empty()) client_.commit(edit.text);
    committed_ = word_.size();
    noteShown(word_);
}

// Units of the preedit go without asking the client; those of committed text
// are deleted on the screen.
void InputSession::eraseUnits(int units) {
    size_t inPreedit = word_.size() - committed_;
    if (units > int(inPreedit)) {
        int fromScreen = units - int(inPreedit);
        std::u16string_view screen(word_.data(), committed_);
        int count = fromScreen <= int(committed_)
                        ? countForClient(screen, fromScreen)
                        : countForClient(textBeforeCursor(client_.surroundingText(), counting_),
                                         fromScreen);
        if (count > 0) client_.deleteBeforeCursor(count);
    }
    dropLastUnits(word_, units);
    committed_ = std::min(committed_, word_.size());
    // The client may report its text between the deletion and the commit.
    if (!wordInPreedit_ && units > 0) noteShown(word_);
}

int InputSession::countForClient(std::u16string_view text, int units) const {
    return counting_ == Counting::Units ? unitsOfLastUnits(text, units)
                                        : charactersInLastUnits(text, units);
}

void InputSession::showWordPreedit() {
    std::u16string preedit = word_.substr(committed_);
    client_.showPreedit(preedit);
    preeditShown_ = !preedit.empty();
}

void InputSession::noteShown(std::u16string_view shown) {
    if (shown.empty()) return;
    if (statesShown_.size() == kStatesKept) statesShown_.erase(statesShown_.begin());
    size_t tail = std::min(shown.size(), kUnitsCompared);
    statesShown_.emplace_back(shown.substr(shown.size() - tail));
}

// A character the keyboard does not replace is typed as itself, and stays part
// of the word the keyboard remembers. It is committed rather than passed on:
// a key handed back to the client arrives after commits made for later keys.
bool InputSession::passCharacter(char16_t character) {
    if (wordInPreedit_) {
        std::u16string text = word_.substr(committed_) + character;
        forgetWord();
        client_.commit(text);
        noteShown(text);  // the next word's first report may show it
        return true;
    }
    word_ += character;
    committed_ = word_.size();
    client_.commit(std::u16string(1, character));
    noteShown(word_);
    return true;
}

// Backspace that the keyboard does not undo deletes one character. In the
// preedit it shortens the preedit, and the keyboard starts afresh behind what
// remains; only an empty preedit lets the application have the key, since a
// key handed back arrives after commits made for later keys. Where the client
// reports its text, the deletion is made like the keyboard's own, for the same
// reason; at the start of a line or over a selection the application's own
// Backspace does what it should, and so it does where the reports may show
// another widget's text, and for a letter of two units where the client's way
// of counting is not known.
bool InputSession::passBackspace() {
    if (wordInPreedit_) {
        bool preeditEmpty = word_.size() == committed_;
        dropLastUnits(word_, 1);
        committed_ = std::min(committed_, word_.size());
        if (preeditEmpty) return false;
        keyboard_.reset();
        showWordPreedit();
        return true;
    }
    if (word_.empty()) {
        if (!reportsFollowTyping_) return false;
        SurroundingText report = client_.surroundingText();
        std::u16string before = textBeforeCursor(report, counting_);
        if (report.anchor != report.cursor || before.empty()) return false;
        if (counting_ == Counting::Unknown && unitsOfLastUnits(before, 1) == 2) return false;
        client_.deleteBeforeCursor(countForClient(before, 1));
        return true;
    }
    int count = countForClient(word_, 1);
    dropLastUnits(word_, 1);
    committed_ = word_.size();
    client_.deleteBeforeCursor(count);
    noteShown(word_);
    return true;
}

// A client may start reporting its text after the first keys of a word (it
// learns that the input method wants it), or stop (a browser that cannot
// answer in time). Either way the word goes on: a preedit is committed and
// the word continues on the screen, or what is on the screen stays and the
// word continues in a preedit behind it.
void InputSession::switchPath(bool toPreedit) {
    if (!toPreedit) {
        std::u16string pending = word_.substr(committed_);
        if (preeditShown_) client_.showPreedit(u"");
        preeditShown_ = false;
        reportAtWordStart_ = client_.surroundingText();
        statesShown_.clear();
        if (!pending.empty()) client_.commit(pending);
        committed_ = word_.size();
        noteShown(word_);
    }
    wordInPreedit_ = toPreedit;
}

void InputSession::clearWord() {
    word_.clear();
    committed_ = 0;
    statesShown_.clear();
}

void InputSession::forgetWord() {
    if (preeditShown_) client_.showPreedit(u"");
    preeditShown_ = false;
    clearWord();
    keyboard_.reset();
}

void InputSession::finishWord() {
    std::u16string pending = wordInPreedit_ ? word_.substr(committed_) : std::u16string();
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
    clearWord();
    reportAtFocusIn_ = client_.surroundingText();
    reportsFollowTyping_ = false;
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
    clearWord();
    keyboard_.reset();
}

void InputSession::setPasswordField(bool password) {
    if (password && !passwordField_) finishWord();
    passwordField_ = password;
}

}  // namespace talvorn::desktop
