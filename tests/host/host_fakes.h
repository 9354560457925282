// Fakes for the host's tests: a scripted keyboard, a recording hook platform with a simulated
// screen, a recording tray menu and main-window platform.
#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "hook_platform.h"
#include "keyboard.h"
#include "main_window_platform.h"
#include "tray_menu.h"

namespace talvorn::testing {

// A keyboard with a chosen name and language list that answers from a script and records
// every call.
class ScriptedKeyboard : public Keyboard {
  public:
    // A default Answer is a key the keyboard does not handle, with nothing to delete or insert.
    struct Answer {
        bool handled = false;
        uint16_t backspaces = 0;
        std::u16string text;
    };
    struct ProcessCall {
        uint32_t character;
        bool ctrl;
        bool alt;
        int resetsBefore;  // resets seen before this call
    };

    // An empty enabled list means that all languages are enabled. The copy is taken from
    // languages_, not from the parameter, which has already been moved from; this relies on
    // languages_ being declared before enabled_.
    explicit ScriptedKeyboard(std::u16string name, std::u16string languages = u"One,Two",
                              std::u16string enabled = {})
        : name_(std::move(name)),
          languages_(std::move(languages)),
          enabled_(enabled.empty() ? languages_ : std::move(enabled)) {}

    std::u16string getLanguages() override { return languages_; }
    std::u16string getEnabledLanguages() override { return enabled_; }
    std::u16string getLanguage() override { return language_; }
    std::u16string getKBName() override { return name_; }
    std::u16string getKBVersion() override { return version_; }
    std::u16string getSystemVersion() override { return u"0206"; }
    // Any name is accepted, even one outside the language list, and repeated calls are recorded
    // too.
    void setLanguage(const std::u16string& language) override {
        languageCalls.push_back(language);
        language_ = language;
    }
    // Each call takes one answer from the front of the queue; with the queue empty the key comes
    // out as not handled. The answer {true, 1, u"ab"} becomes the units 1, 1, 2, 'a', 'b': handled
    // flag, backspaces, length, then the characters.
    void process(uint32_t character, bool ctrl, bool alt, KeyOutput& output) override {
        processCalls.push_back({character, ctrl, alt, resets});
        // Cleared first, so nothing of the caller's previous key survives when no answer is
        // queued.
        output.clear();
        if (answers.empty()) return;
        const Answer answer = answers.front();
        answers.pop_front();
        output.units[0] = answer.handled ? 1 : 0;
        output.units[1] = answer.backspaces;
        output.units[2] = static_cast<uint16_t>(answer.text.size());
        for (std::size_t i = 0; i < answer.text.size() && i < kMaxEditCharacters; ++i) {
            output.units[3 + i] = answer.text[i];
        }
    }
    // Only counts: the language and the queued answers stay as they are.
    void reset() override { ++resets; }

    void setVersion(std::u16string version) { version_ = std::move(version); }
    void setEnabled(std::u16string enabled) { enabled_ = std::move(enabled); }

    std::deque<Answer> answers;
    std::vector<ProcessCall> processCalls;
    std::vector<std::u16string> languageCalls;
    int resets = 0;

  private:
    std::u16string name_;
    std::u16string languages_;
    std::u16string enabled_;
    std::u16string language_;
    std::u16string version_;
};

// Records every platform call of the hook. Keys are translated from a small table (letters
// upper-cased while Shift is down); every injected batch is applied to a simulated screen.
class FakeHookPlatform : public HookPlatform {
  public:
    void readKeyState(KeyStateArray& state) override {
        ++keyStateReads;
        state = keyState;
    }
    WindowId foregroundWindow() override { return foreground; }
    WindowId focusWindow(WindowId) override { return focus; }
    // A window missing from processes yields 0 and is not counted as a read. A long name is cut to
    // the span, and no terminator is written, so the caller must use the returned length.
    std::size_t processName(WindowId window, std::span<char16_t, kProcessNameUnits> name) override {
        const auto entry = processes.find(window);
        if (entry == processes.end()) return 0;
        ++processNameReads;
        const std::size_t count = std::min(entry->second.size(), name.size());
        std::copy_n(entry->second.begin(), count, name.begin());
        return count;
    }
    DeletionGranularity platformGranularity() override { return granularity; }
    // The key state and window are recorded before the lookup, so keys without a layout entry are
    // recorded as well.
    int translate(uint32_t virtualKey, uint32_t, const KeyStateArray& state, WindowId window,
                  std::span<char16_t, kTranslationUnits> buffer) override {
        translatedWith.push_back(state);
        translatedFor.push_back(window);
        // The high bit of a key's state byte means it is down. Shift then prefers an entry in
        // shiftedLayout; a key without one falls back to the plain layout, where 'a' (97) turns
        // into 'A' (65) below.
        const bool shift = (state[0x10] & 0x80) != 0;
        const auto shifted = shiftedLayout.find(virtualKey);
        const auto entry =
            shift && shifted != shiftedLayout.end() ? shifted : layout.find(virtualKey);
        if (entry == layout.end() || entry == shiftedLayout.end()) return 0;
        if (entry->second.empty()) return -1;  // a dead key
        std::size_t count = 0;
        // Text longer than the buffer is cut, and the returned count covers just the units
        // written.
        for (; count < entry->second.size() && count < buffer.size(); ++count) {
            const char16_t unit = entry->second[count];
            buffer[count] =
                shift && unit >= u'a' && unit <= u'z' ? static_cast<char16_t>(unit - 32) : unit;
        }
        return static_cast<int>(count);
    }
    // Plays the part of SendInput and of the application that receives the events. The return
    // value is how many events were taken, which may be fewer than were sent.
    std::size_t sendInput(std::span<const KeyEvent> events) override {
        // Recorded before the refusal check, so tests can see batches that were refused or partly
        // taken.
        batches.emplace_back(events.begin(), events.end());
        if (refuseInput) return 0;
        // Key-up events use up this allowance although they do not change the screen. Of Backspace
        // down, up, 'a' down, up, a limit of 2 deletes but types nothing, while a limit of 3 does
        // both.
        const std::size_t taken = std::min(events.size(), acceptedEvents);
        for (const KeyEvent& event : events.first(taken)) {
            if (event.keyUp) continue;
            if (event.virtualKey == 8) {
                backspace();
            } else {
                screen.push_back(event.character);
            }
        }
        return taken;
    }
    // What a Backspace the application receives does to the screen.
    void backspace() {
        // On an empty screen size() - 1 would wrap around to a huge length.
        if (screen.empty()) return;
        // The function returns an index, which becomes the new length: for three units whose last
        // cluster starts at 1, one unit remains, where the default would leave two.
        screen.resize(lastPieceStart ? lastPieceStart(screen) : screen.size() - 1);
    }
    void setForegroundWindow(WindowId window) override { focused.push_back(window); }
    void postCommand(HostCommand command) override { posted.push_back(command); }

    // Sets the bit that translate() tests for Shift. The key stays down until release() is called.
    void press(uint8_t key) { keyState[key] = 0x80; }
    void release(uint8_t key) { keyState[key] = 0; }

    KeyStateArray keyState{};
    WindowId foreground = 1;
    WindowId focus = 0;
    std::map<WindowId, std::u16string> processes;                 // program file name by window
    DeletionGranularity granularity = DeletionGranularity::Unit;  // the screen deletes units
    bool refuseInput = false;  // as SendInput into a window of higher integrity
    std::size_t acceptedEvents = std::numeric_limits<std::size_t>::max();  // taken of a batch
    // Where the piece one Backspace deletes begins; unset, the screen deletes one unit.
    std::function<std::size_t(std::u16string_view)> lastPieceStart;
    std::map<uint32_t, std::u16string> layout;         // virtual key to characters ("" = dead key)
    std::map<uint32_t, std::u16string> shiftedLayout;  // the same with Shift, where it differs
    std::u16string screen;

    // These counters let a test check how often the hook asks. The name counter rises just for
    // windows that have an entry in processes.
    int keyStateReads = 0;
    int processNameReads = 0;
    // Entry i here and in translatedFor belong to the same translate() call.
    std::vector<KeyStateArray> translatedWith;
    std::vector<WindowId> translatedFor;
    std::vector<std::vector<KeyEvent>> batches;
    std::vector<WindowId> focused;
    std::vector<HostCommand> posted;
};

// The tray menu as a list of what was inserted and set.
class RecordingTrayMenu : public TrayMenu {
  public:
    struct Item {
        Handle target;
        int32_t id;  // 0 for a submenu entry
        std::u16string text;
        Handle popup = nullptr;
    };

    // The address of a member serves as a unique handle that is never null; the int behind it is
    // not used.
    Handle root() override { return &rootMarker_; }
    // A deque keeps its elements in place when it grows at the end, so handles given out earlier
    // stay valid and distinct. A vector could move them.
    Handle createPopup() override { return &popups_.emplace_back(); }
    void insertItem(Handle target, int32_t id, std::u16string_view text) override {
        items.push_back({target, id, std::u16string(text)});
    }
    void insertSubmenu(Handle target, Handle popup, std::u16string_view text) override {
        items.push_back({target, 0, std::u16string(text), popup});
    }
    // States are appended for each id, so the last entry is the current one and the earlier ones
    // show the history.
    void setItem(int32_t id, std::u16string_view text, MenuItemState state) override {
        set[id].emplace_back(std::u16string(text), state);
    }

    std::vector<Item> items;
    std::map<int32_t, std::vector<std::pair<std::u16string, MenuItemState>>> set;

  private:
    int rootMarker_ = 0;
    std::deque<int> popups_;
};

// Every call adds its name to one list, so a test can check the order across different methods.
// Tray updates and save failures also keep copies of their arguments in lists of their own.
class FakeMainWindowPlatform : public MainWindowPlatform {
  public:
    void showNoKeyboardMessage() override { calls.push_back("noKeyboardMessage"); }
    void postQuit() override { calls.push_back("postQuit"); }
    void installHook() override { calls.push_back("installHook"); }
    void removeHook() override { calls.push_back("removeHook"); }
    void openKeyboardHelp() override { calls.push_back("openKeyboardHelp"); }
    void currentKeyboardChanged() override { calls.push_back("currentKeyboardChanged"); }
    void postLanguageChanged() override { calls.push_back("postLanguageChanged"); }
    // Reports success each time, so code under test does not see a failing tray icon here.
    bool updateTrayIcon(TrayIconAction action, const TrayIconData& data) override {
        calls.push_back("updateTrayIcon");
        trayUpdates.emplace_back(action, data);
        return true;
    }
    void showSaveFailure(const std::u16string& text) override {
        calls.push_back("saveFailure");
        saveFailures.push_back(text);
    }

    std::vector<std::string> calls;
    std::vector<std::u16string> saveFailures;
    std::vector<std::pair<TrayIconAction, TrayIconData>> trayUpdates;
};

}  // namespace talvorn::testing
