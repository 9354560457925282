#include "keyboard_hook.h"

#include <algorithm>
#include <array>

#include "key_classes.h"

namespace talvorn {

namespace {

constexpr uint8_t kVkBack = 0x08;
constexpr uint8_t kVkControl = 0x11;
constexpr uint8_t kVkMenu = 0x12;
constexpr uint8_t kVkLeftWin = 0x5B;
constexpr uint8_t kVkRightWin = 0x5C;
constexpr std::array<uint8_t, 6> kCtrlAndAltKeys = {0x11, 0x12, 0xA2, 0xA3, 0xA4, 0xA5};

bool isDown(const KeyStateArray& state, uint8_t key) {
    return (state[key] & 0x80) != 0;
}

}  // namespace

KeyboardHook::KeyboardHook(HookPlatform& platform, KeyboardManager& keyboards,
                           const TalvornIMESettings& settings, LanguageToggle& toggle)
    : platform_(platform), keyboards_(keyboards), settings_(settings), toggle_(toggle) {}

HookVerdict KeyboardHook::onKeyEvent(const HookEvent& event) noexcept {
    if (event.code != 0 || (event.message != kWmKeyDown && event.message != kWmSysKeyDown)) {
        return HookVerdict::Pass;
    }
    KeyStateArray state{};
    platform_.readKeyState(state);
    const Modifiers modifiers{isDown(state, kVkControl),
                              (event.flags & kFlagAltDown) != 0 || isDown(state, kVkMenu)};
    const bool injected = (event.flags & kFlagInjected) != 0;
    const bool win = isDown(state, kVkLeftWin) || isDown(state, kVkRightWin);
    if (injected || win) return HookVerdict::Pass;

    noteForegroundWindow();
    switch (classifyKey(event.virtualKey)) {
        case KeyClass::Ignored:
            return HookVerdict::Pass;
        case KeyClass::Navigation:
            keyboards_.currentKeyboard().reset();
            return HookVerdict::Pass;
        case KeyClass::FunctionKey: {
            ShortcutKey press;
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

HookVerdict KeyboardHook::handleCharacterKey(const HookEvent& event, KeyStateArray& state,
                                             Modifiers modifiers) {
    for (const uint8_t key : kCtrlAndAltKeys) state[key] = 0;
    std::array<char16_t, kTranslationUnits> characters{};
    const int translated =
        platform_.translate(event.virtualKey, event.scanCode, state, lastForeground_, characters);
    if (translated <= 0) return HookVerdict::Pass;
    const auto count = std::min(static_cast<std::size_t>(translated), characters.size());

    ShortcutKey press;
    press.set(modifiers.ctrl, modifiers.alt, characters[0], true);
    HookVerdict verdict = HookVerdict::Pass;
    if (runShortcut(press, verdict)) return verdict;
    return processCharacters(characters.data(), count, modifiers);
}

void KeyboardHook::noteForegroundWindow() {
    const WindowId window = platform_.foregroundWindow();
    if (window == lastForeground_) return;
    keyboards_.currentKeyboard().reset();
    lastForeground_ = window;
}

bool KeyboardHook::runShortcut(const ShortcutKey& press, HookVerdict& verdict) {
    if (press.equals(settings_.ToggleKey)) {
        // Inline, so that the very next key already goes to the new language.
        toggle_.toggleLanguage();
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
        keyboard.process(characters[i], modifiers.ctrl, modifiers.alt, output);
        handled = output.handled();
        inject(output);
    }
    return handled ? HookVerdict::Swallow : HookVerdict::Pass;
}

void KeyboardHook::inject(const KeyOutput& output) {
    // On the stack: SendInput can bring the hook back before this call has finished.
    std::array<KeyEvent, kMaxEditEvents> events;
    std::size_t used = 0;
    const auto backspaces = std::min(output.backspaces(), kMaxEditBackspaces);
    for (uint16_t i = 0; i < backspaces; ++i) {
        events[used++] = KeyEvent{kVkBack, 0, false};
        events[used++] = KeyEvent{kVkBack, 0, true};
    }
    for (std::size_t i = 0; i < output.length(); ++i) {
        const auto character = static_cast<char16_t>(output.character(i));
        events[used++] = KeyEvent{0, character, false};
        events[used++] = KeyEvent{0, character, true};
    }
    if (used > 0) platform_.sendInput(std::span<const KeyEvent>(events.data(), used));
}

}  // namespace talvorn
