/*
 * Decides for a key press whether the application gets it, and types the keyboard's edit in its
 * place. onKeyEvent filters the event, looks for a change of target, then takes character keys
 * through translation, the shortcut test and processCharacters, where inject plans and sends each
 * edit. Characters from the on-screen keyboard join that path at processCharacters. The keyboard's
 * state and the record injected_ must describe the same text, so resetWord clears both together,
 * and the record takes on an edit only when the system accepted all its events.
 */
#include "keyboard_hook.h"

#include <algorithm>
#include <array>

#include "completing_applications.h"
#include "key_classes.h"

namespace talvorn {

namespace {

constexpr uint8_t kVkBack = 0x08;
constexpr uint8_t kVkControl = 0x11;
constexpr uint8_t kVkMenu = 0x12;
constexpr uint8_t kVkCapital = 0x14;
constexpr uint8_t kVkLeftWin = 0x5B;
constexpr uint8_t kVkRightWin = 0x5C;
// The generic codes of Ctrl and Alt and their left and right ones: all six are cleared before
// translation, so that none of them still marks the modifier as down.
constexpr std::array<uint8_t, 6> kCtrlAndAltKeys = {0x11, 0x12, 0xA2, 0xA3, 0xA4, 0xA5};

// The high bit of a key's state means down; the low bit is the toggle, as for Caps Lock.
bool isDown(const KeyStateArray& state, uint8_t key) {
    return (state[key] & 0x80) != 0;
}

bool isPrintable(char16_t character) {
    return character >= 0x20 && character != 0x7F;
}

// Fills an event buffer with key-down and key-up pairs.
class EventList {
  public:
    void backspaces(std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) pair(KeyEvent{kVkBack, 0, false});
    }
    void characters(std::u16string_view text) {
        for (const char16_t character : text) pair(KeyEvent{0, character, false});
    }
    // A key as the application would get it: Backspace and Enter as those keys.
    void key(char16_t character) {
        if (character == u'\b' || character == u'\r') {
            pair(KeyEvent{character, 0, false});
        } else {
            pair(KeyEvent{0, character, false});
        }
    }
    std::span<const KeyEvent> events() const { return {events_.data(), used_}; }

  private:
    void pair(KeyEvent down) {
        // A pair goes in whole or not at all, so no key-down is left without its key-up.
        if (used_ + 2 > events_.size()) return;
        events_[used_++] = down;
        down.keyUp = true;
        events_[used_++] = down;
    }

    std::array<KeyEvent, kMaxEditEvents> events_;
    std::size_t used_ = 0;
};

}  // namespace

KeyboardHook::KeyboardHook(HookPlatform& platform, KeyboardManager& keyboards,
                           const TalvornIMESettings& settings, LanguageToggle& toggle)
    : platform_(platform), keyboards_(keyboards), settings_(settings), toggle_(toggle) {}

HookVerdict KeyboardHook::onKeyEvent(const HookEvent& event) noexcept {
    // Key-ups pass here too, even that of a swallowed press.
    if (event.code != 0 || (event.message != kWmKeyDown && event.message != kWmSysKeyDown)) {
        return HookVerdict::Pass;
    }
    const bool injected = (event.flags & kFlagInjected) != 0;
    // The host's own Backspaces and characters go on at once: every edit brings several.
    if (injected && event.extraInfo == kInjectedEventTag) return HookVerdict::Pass;
    KeyStateArray state{};
    platform_.readKeyState(state);
    const Modifiers modifiers{isDown(state, kVkControl),
                              (event.flags & kFlagAltDown) != 0 || isDown(state, kVkMenu)};
    const bool win = isDown(state, kVkLeftWin) || isDown(state, kVkRightWin);
    // Other programs' injected keys and Windows-key combinations leave before noteTarget, so they
    // neither reset the word nor enter the record.
    if (injected || win) return HookVerdict::Pass;

    // Must come before the key is handled: it ends a word begun in another window or control, and
    // sets lastForeground_ and the granularity that translation, shortcuts and edits use below.
    noteTarget();
    switch (classifyKey(event.virtualKey)) {
        case KeyClass::Ignored:
            return HookVerdict::Pass;
        case KeyClass::Navigation:
            resetWord();
            return HookVerdict::Pass;
        case KeyClass::FunctionKey: {
            ShortcutKey press;
            // Function keys are matched by virtual-key code, character keys by their translated
            // character; the last argument tells the two apart.
            press.set(modifiers.ctrl, modifiers.alt, static_cast<int32_t>(event.virtualKey), false);
            HookVerdict verdict = HookVerdict::Pass;
            runShortcut(press, verdict);
            return verdict;
        }
        case KeyClass::Character:
            break;
    }
    return handleCharacterKey(event, state, modifiers);
}

void KeyboardHook::onMouseButton(WindowId clicked) noexcept {
    // The test for 0 matters: onScreenKeyboard_ is also 0 while that keyboard is closed, and an
    // unspecified click would otherwise look like a click on it and keep the old word.
    if (clicked == 0 || clicked != onScreenKeyboard_) resetWord();
}

void KeyboardHook::typeOnScreenKey(char16_t character) noexcept {
    noteTarget();
    // On Pass the character is already noted in the record where it is plain text, so it is only
    // sent below, not recorded again.
    if (processCharacters(&character, 1, Modifiers{}) == HookVerdict::Swallow) return;
    // A pressed key would now reach the application: the clicked one is typed for it.
    EventList list;
    list.key(character);
    platform_.sendInput(list.events());
}

HookVerdict KeyboardHook::handleCharacterKey(const HookEvent& event, KeyStateArray& state,
                                             Modifiers modifiers) {
    // Windows translates Ctrl+A to the control character 0x01; with the modifiers cleared it gives
    // the letter, which the shortcut test and the keyboard receive along with the modifiers as
    // separate flags.
    for (const uint8_t key : kCtrlAndAltKeys) state[key] = 0;
    // The rules tell t from T: Caps Lock left on by accident must not change the letters.
    if (!keyboards_.builtInIsCurrent()) state[kVkCapital] &= static_cast<uint8_t>(~0x01);
    std::array<char16_t, kTranslationUnits> characters{};
    const int translated =
        platform_.translate(event.virtualKey, event.scanCode, state, lastForeground_, characters);
    if (translated <= 0) return HookVerdict::Pass;
    // Keeps the count within the buffer should the translation report more characters than it
    // holds.
    const auto count = std::min(static_cast<std::size_t>(translated), characters.size());

    ShortcutKey press;
    press.set(modifiers.ctrl, modifiers.alt, characters[0], true);
    HookVerdict verdict = HookVerdict::Pass;
    // Shortcuts come first, so a matching press never reaches the keyboard, even when the verdict
    // lets it pass to the application.
    if (runShortcut(press, verdict)) return verdict;
    return processCharacters(characters.data(), count, modifiers);
}

void KeyboardHook::resetWord() {
    keyboards_.currentKeyboard().reset();
    injected_.clear();
}

void KeyboardHook::noteTarget() {
    const WindowId window = platform_.foregroundWindow();
    const WindowId focus = platform_.focusWindow(window);
    if (window == lastForeground_ && focus == lastFocus_) return;
    // A change of focus inside one window ends the word but keeps the profile, which belongs to
    // the window's process and is read again only for another window.
    resetWord();
    if (window != lastForeground_) readApplicationProfile(window);
    lastForeground_ = window;
    lastFocus_ = focus;
}

void KeyboardHook::readApplicationProfile(WindowId window) {
    std::array<char16_t, kProcessNameUnits> buffer{};
    const std::size_t length = std::min(platform_.processName(window, buffer), buffer.size());
    const std::u16string_view name(buffer.data(), length);
    granularity_ = deletionGranularityFor(name, platform_.platformGranularity());
    completesInline_ = completesInline(name);
}

bool KeyboardHook::runShortcut(const ShortcutKey& press, HookVerdict& verdict) {
    if (press.equals(settings_.ToggleKey)) {
        // Inline, so that the very next key already goes to the new language.
        toggle_.toggleLanguage();
        resetWord();  // also when the language stayed: keyboard and host forget together
        // noteTarget has just stored this window, so the foreground returns to where the shortcut
        // was pressed.
        platform_.setForegroundWindow(lastForeground_);
    } else if (press.equals(settings_.HelpKey)) {
        platform_.postCommand(HostCommand::ShowHelp);
    } else if (press.equals(settings_.KeyboardKey)) {
        platform_.postCommand(HostCommand::ShowKeyboard);
    } else if (press.equals(settings_.SettingsKey)) {
        platform_.postCommand(HostCommand::ShowSettings);
    } else if (press.equals(settings_.ExitKey)) {
        platform_.postCommand(HostCommand::ExitProgram);
    } else if (press.equals(settings_.MenuKey)) {
        platform_.postCommand(HostCommand::ShowMenu);
    } else {
        return false;
    }
    verdict = settings_.BlockShortcutKey ? HookVerdict::Swallow : HookVerdict::Pass;
    return true;
}

HookVerdict KeyboardHook::processCharacters(const char16_t* characters, std::size_t count,
                                            Modifiers modifiers) {
    Keyboard& keyboard = keyboards_.currentKeyboard();
    KeyOutput output;
    bool handled = false;
    for (std::size_t i = 0; i < count; ++i) {
        // The keyboard changes its own state here, before the edit is sent. That is why both
        // failures below reset it: it would otherwise count on text that never reached the screen.
        keyboard.process(characters[i], modifiers.ctrl, modifiers.alt, output);
        handled = output.handled();
        switch (inject(output)) {
            case Injection::Typed:
                break;
            case Injection::Unsafe:
                // The user's key instead of an edit that would take text not typed here.
                resetWord();
                // Noted after the reset, so that the key the application is about to get starts
                // the new record.
                notePassedCharacters(characters, count, modifiers);
                return HookVerdict::Pass;
            case Injection::Refused:
                // The application gets the user's key instead, and the keyboard starts afresh.
                injectionRefused();
                return HookVerdict::Pass;
        }
    }
    if (handled) return HookVerdict::Swallow;
    notePassedCharacters(characters, count, modifiers);
    return HookVerdict::Pass;
}

KeyboardHook::Injection KeyboardHook::inject(const KeyOutput& output) {
    std::array<char16_t, kMaxEditCharacters> typedUnits{};
    for (std::size_t i = 0; i < output.length(); ++i) {
        typedUnits[i] = static_cast<char16_t>(output.character(i));
    }
    const std::u16string_view typed(typedUnits.data(), output.length());
    const DeletionPlan plan = injected_.planDeletion(output.backspaces(), granularity_);
    if (!plan.safe) return Injection::Unsafe;
    const std::size_t backspaces = std::min<std::size_t>(plan.backspaces, kMaxEditBackspaces);

    // On the stack: SendInput can bring the hook back before this call has finished.
    EventList list;
    const bool throwaway = backspaces > 0 && completesInline_;
    if (throwaway) list.characters(std::u16string_view(&kThrowawayCharacter, 1));
    // With 2 Backspaces, one new character and nothing to retype, a completing application gets
    // the throwaway character, 3 Backspaces and the character: 5 pairs, 10 events.
    list.backspaces(backspaces + (throwaway ? 1 : 0));
    list.characters(plan.retype);
    list.characters(typed);
    const std::span<const KeyEvent> events = list.events();
    // An output that changes nothing counts as typed; whether the key is swallowed then rests on
    // handled() alone.
    if (events.empty()) return Injection::Typed;
    // A partly accepted list is refused as well, since the text on the screen then matches neither
    // the old record nor the new one.
    if (platform_.sendInput(events) < events.size()) return Injection::Refused;
    // Takes the keyboard's own count, not the plan's Backspaces: what they deleted beyond it was
    // typed again and is still on the screen.
    injected_.applyEdit(output.backspaces(), typed);
    return Injection::Typed;
}

void KeyboardHook::notePassedCharacters(const char16_t* characters, std::size_t count,
                                        Modifiers modifiers) {
    const bool plainText =
        !modifiers.ctrl && !modifiers.alt && count == 1 && isPrintable(characters[0]);
    if (plainText) {
        // Zero units deleted, one typed: later Backspace counts can then include this character.
        injected_.applyEdit(0, std::u16string_view(characters, 1));
    } else {
        injected_.clear();  // a command, a Backspace or a dead key: the text is not known
    }
}

void KeyboardHook::injectionRefused() {
    resetWord();
    const auto begin = refusingWindows_.begin();
    // Unused slots hold 0, so while one is left a missing foreground window (0) brings no notice.
    if (std::find(begin, refusingWindows_.end(), lastForeground_) != refusingWindows_.end()) return;
    refusingWindows_[nextRefusingWindow_] = lastForeground_;
    // The index runs from 7 back to 0, so a ninth window replaces the oldest, which would get its
    // notice again if it refused once more.
    nextRefusingWindow_ = (nextRefusingWindow_ + 1) % refusingWindows_.size();
    platform_.postCommand(HostCommand::ShowCannotTypeNotice);
}

}  // namespace talvorn
