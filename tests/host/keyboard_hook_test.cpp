// The hook's decisions with a recording platform: which presses reach the keyboard, which
// fire shortcuts (and how), what is injected, and when the press is swallowed.
#include "keyboard_hook.h"

#include <gtest/gtest.h>

#include "counting_loader.h"
#include "host_fakes.h"
#include "ime_keyboard.h"
#include "unicode_clusters.h"

namespace talvorn {
namespace {

using testing::CountingLoader;
using testing::FakeHookPlatform;
using testing::ScriptedKeyboard;
using Answer = ScriptedKeyboard::Answer;

constexpr uint8_t kShift = 0x10, kCtrl = 0x11, kAlt = 0x12;
constexpr uint32_t kF9 = 0x78;

// A toggle that counts its calls and, when switchTo is set, switches the manager to that keyboard
// inside the call, so a test can see which keyboard gets the next key.
class CountingToggle : public LanguageToggle {
  public:
    explicit CountingToggle(KeyboardManager& manager) : manager_(manager) {}
    void toggleLanguage() override {
        ++calls;
        if (!switchTo.empty()) manager_.selectKeyboard(switchTo, u"Other");
    }
    int calls = 0;
    std::u16string switchTo;

  private:
    KeyboardManager& manager_;
};

class HookTest : public ::testing::Test {
  protected:
    HookTest() {
        auto keyboard = std::make_unique<ScriptedKeyboard>(u"Scripted");
        // Kept before the move: the manager owns the keyboard from then on, and the tests script
        // and inspect it through this pointer.
        scripted = keyboard.get();
        manager.addKeyboard(std::move(keyboard));
        // Letter keys have the code of their capital, 32 below the small letter: a is 97 and its
        // key 65. Digit keys have the code of the digit itself.
        for (char16_t c = u'a'; c <= u'z'; ++c) platform.layout[c - 32] = std::u16string(1, c);
        for (char16_t c = u'0'; c <= u'9'; ++c) platform.layout[c] = std::u16string(1, c);
        platform.shiftedLayout[0x31] = u"!";
        platform.layout[0x61] = u"1";  // keypad 1 with Num Lock on
        platform.layout[0x08] = u"\b";
        platform.layout[0x09] = u"\t";
        platform.layout[0x0D] = u"\r";
        platform.layout[0x20] = u" ";
        platform.layout[0xDE] = u"";         // a dead key
        platform.layout[0xBA] = u"\u00B4x";  // a dead key's mark and a key it does not combine with
    }

    HookVerdict down(uint32_t virtualKey, uint32_t flags = 0, uint32_t message = kWmKeyDown) {
        return hook.onKeyEvent(HookEvent{0, message, virtualKey, 0, flags});
    }
    // Presses a key while the given modifier keys are held.
    HookVerdict chord(std::initializer_list<uint8_t> modifiers, uint32_t virtualKey) {
        // Only the platform's key state changes; the hook gets no event for the modifiers. They
        // are released after the verdict, so that no chord leaks into the next press.
        for (const uint8_t key : modifiers) platform.press(key);
        const HookVerdict verdict = down(virtualKey);
        for (const uint8_t key : modifiers) platform.release(key);
        return verdict;
    }

    FakeHookPlatform platform;
    CountingLoader loader;
    KeyboardManager manager{loader};
    TalvornIMESettings settings{"unused.ini", 0};
    CountingToggle toggle{manager};
    // Declared after the four objects it is built from, since members are built in this order and
    // destroyed in reverse.
    KeyboardHook hook{platform, manager, settings, toggle};
    ScriptedKeyboard* scripted = nullptr;
};

TEST_F(HookTest, ReleasesOtherCodesInjectedEventsAndWinChordsPassUntouched) {
    EXPECT_EQ(down('K', 0, 0x0101), HookVerdict::Pass);  // WM_KEYUP
    EXPECT_EQ(hook.onKeyEvent(HookEvent{1, kWmKeyDown, 'K', 0, 0}), HookVerdict::Pass);
    // A release and a non-zero hook code are turned away before the key state is even read.
    EXPECT_EQ(platform.keyStateReads, 0);
    EXPECT_EQ(down('K', kFlagInjected), HookVerdict::Pass);
    EXPECT_EQ(chord({0x5B}, 'K'), HookVerdict::Pass);
    EXPECT_EQ(chord({0x5C}, kF9), HookVerdict::Pass);
    EXPECT_TRUE(scripted->processCalls.empty());
    // The hook has not met this window yet, and the first key it handles there causes a reset.
    // Zero resets show that such events leave before the window check.
    EXPECT_EQ(scripted->resets, 0);
    EXPECT_TRUE(platform.translatedWith.empty());
    EXPECT_TRUE(toggle.calls == 0 && platform.posted.empty());
}

TEST_F(HookTest, NavigationKeysAndDeleteResetAndPass) {
    down('K');  // settles the foreground window
    const int before = scripted->resets;
    // Page Up, Page Down, End, Home, the four arrows and Delete: nine keys that move the caret or
    // change the text without the keyboard's knowledge, so its current word no longer holds.
    for (uint32_t key : {0x21u, 0x22u, 0x23u, 0x24u, 0x25u, 0x26u, 0x27u, 0x28u, 0x2Eu}) {
        EXPECT_EQ(down(key), HookVerdict::Pass) << key;
    }
    EXPECT_EQ(scripted->resets, before + 9);
    for (uint32_t key : {0x1Bu, 0x2Du, 0x10u, 0x7Cu, 0xADu}) {  // Escape, Insert, Shift, F13, mute
        EXPECT_EQ(down(key), HookVerdict::Pass) << key;
    }
    EXPECT_EQ(scripted->resets, before + 9);
    EXPECT_EQ(scripted->processCalls.size(), 1u);
}

TEST_F(HookTest, AChangeOfForegroundWindowResetsBeforeTheFirstKeyThere) {
    down('K');
    down('A');
    platform.foreground = 2;
    down('B');
    ASSERT_EQ(scripted->processCalls.size(), 3u);
    // The first key already meets a window new to the hook, hence one reset before it. A stays in
    // that window, B comes after the change to window 2. resetsBefore belongs to the process call,
    // so it also shows that the reset comes first.
    EXPECT_EQ(scripted->processCalls[0].resetsBefore, 1);
    EXPECT_EQ(scripted->processCalls[1].resetsBefore, 1);
    EXPECT_EQ(scripted->processCalls[2].resetsBefore, 2);
    EXPECT_EQ(platform.translatedFor.back(), 2u);
}

TEST_F(HookTest, TranslationIgnoresCtrlAndAltButKeepsShift) {
    // Both the general codes and sided ones are held, 0xA2 for left Ctrl and 0xA5 for right Alt.
    // If they stayed set, translation could give a control character or an AltGr one instead of
    // the plain letter.
    chord({kCtrl, kAlt, 0xA2, 0xA5, kShift}, 'K');
    ASSERT_EQ(platform.translatedWith.size(), 1u);
    const KeyStateArray& state = platform.translatedWith[0];
    for (uint8_t key : {kCtrl, kAlt, uint8_t{0xA2}, uint8_t{0xA3}, uint8_t{0xA4}, uint8_t{0xA5}}) {
        EXPECT_EQ(state[key], 0) << int{key};
    }
    EXPECT_EQ(state[kShift], 0x80);
    ASSERT_EQ(scripted->processCalls.size(), 1u);
    EXPECT_EQ(scripted->processCalls[0].character, u'K');
    EXPECT_TRUE(scripted->processCalls[0].ctrl);
    EXPECT_TRUE(scripted->processCalls[0].alt);
}

TEST_F(HookTest, ShortcutsAreCheckedInTheirOrderAndOnlyTheFirstRuns) {
    ShortcutKey* const inOrder[] = {&settings.ToggleKey,   &settings.HelpKey, &settings.KeyboardKey,
                                    &settings.SettingsKey, &settings.ExitKey, &settings.MenuKey};
    // All six share Ctrl+J, so only the order of the checks decides which one runs.
    for (ShortcutKey* shortcut : inOrder) shortcut->set(true, false, 'j', true);
    const HostCommand expected[] = {HostCommand::ShowHelp, HostCommand::ShowKeyboard,
                                    HostCommand::ShowSettings, HostCommand::ExitProgram,
                                    HostCommand::ShowMenu};
    chord({kCtrl}, 'J');
    EXPECT_EQ(toggle.calls, 1);
    EXPECT_TRUE(platform.posted.empty());
    // Each round clears the shortcut that won last, and the next in line takes over. expected
    // starts one place later than inOrder because the toggle is called directly and posts nothing.
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        inOrder[i]->clear();
        chord({kCtrl}, 'J');
        ASSERT_EQ(platform.posted.size(), i + 1);
        EXPECT_EQ(platform.posted.back(), expected[i]);
    }
    EXPECT_EQ(toggle.calls, 1);
    EXPECT_TRUE(scripted->processCalls.empty());  // a shortcut press never reaches the keyboard
}

TEST_F(HookTest, DefaultShortcutsArePostedNotRun) {
    struct Row {
        std::initializer_list<uint8_t> modifiers;
        uint32_t key;
        HostCommand command;
    };
    const Row rows[] = {{{kCtrl}, 0x77, HostCommand::ShowHelp},
                        {{kCtrl}, 0x78, HostCommand::ShowKeyboard},
                        {{kCtrl}, 0x76, HostCommand::ShowSettings},
                        {{kCtrl, kShift}, 'Q', HostCommand::ExitProgram},
                        {{kCtrl}, 0x75, HostCommand::ShowMenu}};
    for (const Row& row : rows) {
        platform.posted.clear();
        EXPECT_EQ(chord(row.modifiers, row.key), HookVerdict::Pass);
        EXPECT_EQ(platform.posted, std::vector<HostCommand>{row.command}) << row.key;
    }
    EXPECT_EQ(toggle.calls, 0);
    EXPECT_TRUE(scripted->processCalls.empty());
}

TEST_F(HookTest, ToggleRunsInlineSoThatTheNextKeyGoesToTheNewKeyboard) {
    auto other = std::make_unique<ScriptedKeyboard>(u"Other");
    ScriptedKeyboard* otherKeyboard = other.get();
    manager.addKeyboard(std::move(other));
    // Adding a keyboard makes it the current one, so the test goes back to Scripted first.
    manager.selectKeyboard(u"Scripted", u"One");
    toggle.switchTo = u"Other";
    platform.foreground = 7;

    EXPECT_EQ(chord({kShift}, kF9), HookVerdict::Pass);  // Shift is never part of a shortcut
    // The switch must be done before the hook returns: a posted command could run after K has
    // arrived, and K would go to the old keyboard.
    EXPECT_EQ(toggle.calls, 1);
    EXPECT_EQ(platform.focused, std::vector<WindowId>{7});
    down('K');
    ASSERT_EQ(otherKeyboard->processCalls.size(), 1u);
    EXPECT_EQ(otherKeyboard->processCalls[0].resetsBefore, 1);  // a new word in the new language
    EXPECT_TRUE(scripted->processCalls.empty());
}

TEST_F(HookTest, BlockShortcutKeyDecidesWhetherTheApplicationSeesTheShortcut) {
    EXPECT_EQ(down(kF9), HookVerdict::Pass);
    settings.BlockShortcutKey = true;
    EXPECT_EQ(down(kF9), HookVerdict::Swallow);
    EXPECT_EQ(chord({kCtrl}, 0x75), HookVerdict::Swallow);
    // F9 was pressed twice and Ctrl+F6 once: the setting changes the verdict, while the shortcut
    // runs either way.
    EXPECT_EQ(toggle.calls, 2);
    EXPECT_EQ(platform.posted.size(), 1u);
}

TEST_F(HookTest, ModifiersMustMatchExactly) {
    EXPECT_EQ(chord({kAlt}, kF9), HookVerdict::Pass);  // F9 alone wants neither
    down(kF9, kFlagAltDown);                           // Alt known from the event flag
    chord({kCtrl, kAlt}, 0x77);                        // Ctrl+Alt+F8 is not Ctrl+F8
    EXPECT_EQ(toggle.calls, 0);
    EXPECT_TRUE(platform.posted.empty());

    settings.HelpKey.set(true, false, '1', true);
    chord({kCtrl}, '1');
    chord({kCtrl}, 0x61);  // keypad 1 translates to the same character
    chord({kCtrl, kShift}, 0x31);
    // Ctrl+1 and Ctrl with keypad 1 both give the character 1. With Shift the same digit key gives
    // an exclamation mark, so the third chord does not match.
    EXPECT_EQ(platform.posted.size(), 2u);
}

TEST_F(HookTest, FunctionKeysThatAreNoShortcutNeverReachTheKeyboard) {
    // F1 to F12 without Ctrl. F9 alone is the toggle and is left out; F6 to F8 pass because their
    // shortcuts need Ctrl.
    for (uint32_t key = 0x70; key <= 0x7B; ++key) {
        if (key != kF9) {
            EXPECT_EQ(down(key), HookVerdict::Pass);
        }
    }
    EXPECT_TRUE(scripted->processCalls.empty());
    EXPECT_TRUE(platform.batches.empty());
}

TEST_F(HookTest, KeysWithoutACharacterOrDeadKeysPassWithoutTheKeyboard) {
    EXPECT_EQ(down(0xDE), HookVerdict::Pass);  // dead key
    EXPECT_EQ(down(0xC0), HookVerdict::Pass);  // no character in this layout
    EXPECT_EQ(down(0x3A), HookVerdict::Pass);  // an unassigned code in the character range
    EXPECT_TRUE(scripted->processCalls.empty());
}

TEST_F(HookTest, ControlCharactersAreOfferedToTheKeyboard) {
    down(0x08);
    down(0x09);
    down(0x0D);
    down(0x20);
    ASSERT_EQ(scripted->processCalls.size(), 4u);
    EXPECT_EQ(scripted->processCalls[0].character, 8u);
    EXPECT_EQ(scripted->processCalls[1].character, 9u);
    EXPECT_EQ(scripted->processCalls[2].character, 13u);
    EXPECT_EQ(scripted->processCalls[3].character, 32u);
}

TEST_F(HookTest, EachEditGoesOutAsOneBatchInOrder) {
    platform.screen = u"ab";
    // An answer holds the handled flag, the number of Backspaces and the text. One Backspace turns
    // ab into a, and xy makes axy. Each Backspace and each unit is a down and an up event, 2 * (1
    // + 2) = 6; Backspace carries key code 8, text carries code 0 and the unit.
    scripted->answers.push_back(Answer{true, 1, u"xy"});
    EXPECT_EQ(down('K'), HookVerdict::Swallow);
    ASSERT_EQ(platform.batches.size(), 1u);
    const std::vector<KeyEvent> expected = {{8, 0, false},   {8, 0, true},     {0, u'x', false},
                                            {0, u'x', true}, {0, u'y', false}, {0, u'y', true}};
    EXPECT_EQ(platform.batches[0], expected);
    EXPECT_EQ(platform.screen, u"axy");
}

TEST_F(HookTest, CharactersOutsideTheBasicPlaneGoOutAsTwoUnits) {
    scripted->answers.push_back(Answer{true, 0, u"\U00011680"});  // a Takri letter
    down('K');
    ASSERT_EQ(platform.batches.size(), 1u);
    // U+11680 less 0x10000 is 0x1680. Its upper bits, 0x1680 >> 10 = 5, give 0xD805 and the lower
    // ten, 0x280, give 0xDE80. Each half is pressed and released on its own.
    const std::vector<KeyEvent> expected = {
        {0, u'\xD805', false}, {0, u'\xD805', true}, {0, u'\xDE80', false}, {0, u'\xDE80', true}};
    EXPECT_EQ(platform.batches[0], expected);
}

TEST_F(HookTest, AnUnhandledAnswerPassesTheKeyAndInjectsNothing) {
    EXPECT_EQ(down('K'), HookVerdict::Pass);
    EXPECT_TRUE(platform.batches.empty());
}

TEST_F(HookTest, TwoCharactersFromOneKeyAreProcessedInTurnAndTheLastAnswerDecides) {
    struct Row {
        bool firstHandled, secondHandled;
        HookVerdict verdict;
    };
    for (const Row row :
         {Row{true, false, HookVerdict::Pass}, Row{false, true, HookVerdict::Swallow}}) {
        scripted->processCalls.clear();
        platform.batches.clear();
        // Just one of the two answers is handled and has text, so each row sends one batch. In the
        // first row text goes out and yet the key passes, because the verdict is the last
        // answer's, not a sum of both.
        scripted->answers = {Answer{row.firstHandled, 0, row.firstHandled ? u"1" : u""},
                             Answer{row.secondHandled, 0, row.secondHandled ? u"2" : u""}};
        EXPECT_EQ(down(0xBA), row.verdict);
        ASSERT_EQ(scripted->processCalls.size(), 2u);
        EXPECT_EQ(scripted->processCalls[0].character, 0xB4u);
        EXPECT_EQ(scripted->processCalls[1].character, u'x');
        EXPECT_EQ(platform.batches.size(), 1u);
    }
}

TEST_F(HookTest, AHugeBackspaceCountIsCutToTheEventBuffer) {
    auto greedy = std::make_unique<ScriptedKeyboard>(u"Greedy");
    greedy->answers.push_back(Answer{true, 60000, u"z"});
    manager.addKeyboard(std::move(greedy));
    down('K');
    ASSERT_EQ(platform.batches.size(), 1u);
    // 60000 Backspaces are cut to kMaxEditBackspaces, but z still goes out: the limit plus one
    // key, each down and up.
    EXPECT_EQ(platform.batches[0].size(), 2 * (kMaxEditBackspaces + 1u));
}

TEST_F(HookTest, AClickOrAnotherFocusedControlStartsANewWord) {
    down('K');
    const int afterFirstKey = scripted->resets;
    hook.onMouseButton();
    EXPECT_EQ(scripted->resets, afterFirstKey + 1);
    down('A');
    EXPECT_EQ(scripted->resets, afterFirstKey + 1);  // the same control: no second reset
    platform.focus = 5;                              // e.g. Tab moved to the next field
    down('B');
    ASSERT_EQ(scripted->processCalls.size(), 3u);
    EXPECT_EQ(scripted->processCalls[2].resetsBefore, afterFirstKey + 2);
}

TEST_F(HookTest, TheHostsOwnEventsPassAtOnceAndOtherInjectedKeysPassToo) {
    EXPECT_EQ(hook.onKeyEvent(HookEvent{0, kWmKeyDown, 'K', 0, kFlagInjected, kInjectedEventTag}),
              HookVerdict::Pass);
    // Injected events come back to the hook, so the host's own leave before the key state is read.
    // Treating them as typed keys would transliterate the output again.
    EXPECT_EQ(platform.keyStateReads, 0);
    EXPECT_EQ(hook.onKeyEvent(HookEvent{0, kWmKeyDown, 'K', 0, kFlagInjected, 12345}),
              HookVerdict::Pass);
    // The tag alone, without the system's injected flag, is no proof.
    EXPECT_EQ(hook.onKeyEvent(HookEvent{0, kWmKeyDown, 'K', 0, 0, kInjectedEventTag}),
              HookVerdict::Pass);
    EXPECT_EQ(scripted->processCalls.size(), 1u);
}

TEST_F(HookTest, AKeyTheTargetRefusesReachesItUnchangedAndTheWordStartsAgain) {
    platform.refuseInput = true;
    scripted->answers = {Answer{true, 0, u"x"}, Answer{true, 1, u"y"}, Answer{true, 0, u"z"}};
    // The hook must not swallow a key whose edit was refused, or the user would get nothing at
    // all. Pass hands the plain letter to the application.
    EXPECT_EQ(down('K'), HookVerdict::Pass);
    EXPECT_EQ(platform.posted, std::vector<HostCommand>{HostCommand::ShowCannotTypeNotice});
    const int resets = scripted->resets;
    EXPECT_EQ(down('A'), HookVerdict::Pass);
    // The keyboard has counted on an edit that never arrived, so each refusal resets it, even when
    // no new notice is shown.
    EXPECT_EQ(scripted->resets, resets + 1);
    EXPECT_EQ(platform.posted.size(), 1u);  // one notice for each window
    platform.foreground = 2;
    down('B');
    EXPECT_EQ(platform.posted.size(), 2u);
}

TEST_F(HookTest, AnEditTheSystemTakesOnlyPartOfPassesTheKeyAndStartsANewWord) {
    platform.screen = u"ab";
    // The edit has six events: a Backspace pair and the pairs of two letters. Two accepted events
    // mean that b is gone and x and y are missing, so what the keyboard believes no longer fits
    // the screen.
    platform.acceptedEvents = 2;  // the Backspace pair only
    scripted->answers = {Answer{true, 1, u"xy"}, Answer{true, 0, u"z"}};
    EXPECT_EQ(down('K'), HookVerdict::Pass);
    EXPECT_EQ(platform.posted, std::vector<HostCommand>{HostCommand::ShowCannotTypeNotice});
    const int resets = scripted->resets;
    platform.acceptedEvents = std::numeric_limits<std::size_t>::max();
    down('A');
    ASSERT_EQ(scripted->processCalls.size(), 2u);
    // Equal counts show that the reset was done when the edit failed, not put off until the next
    // key; the check below shows that it came after the failed key's own processing.
    EXPECT_EQ(scripted->processCalls[1].resetsBefore, resets);  // reset before the next key
    EXPECT_GT(resets, scripted->processCalls[0].resetsBefore);
}

TEST_F(HookTest, CapsLockIsIgnoredForAPluginButKeptForEnglish) {
    platform.keyState[0x14] = 0x01;  // Caps Lock on
    down('K');
    manager.selectKeyboard(kBuiltInKeyboardName, kBuiltInLanguage);
    down('K');
    ASSERT_EQ(platform.translatedWith.size(), 2u);
    // Bit 0x01 is the toggled state. With Caps Lock kept, h would arrive as H, and a plugin can
    // read a capital as another letter; for the built-in English the key must have its usual
    // effect.
    EXPECT_EQ(platform.translatedWith[0][0x14], 0);
    EXPECT_EQ(platform.translatedWith[1][0x14], 0x01);
}

// What one edit sends, by application: the keyboard typed "ab" and now replaces the b.
class HookApplicationTest : public HookTest {
  protected:
    // Each call uses a window number not used before, so the hook looks up the process name and
    // starts a new word. The first answer types ab, the second is the edit under test, and its
    // batch, the last one sent, is returned. That edit must send something, otherwise the first
    // batch would come back.
    std::vector<KeyEvent> editIn(const std::u16string& processName, uint16_t backspaces) {
        platform.processes[++window] = processName;
        platform.foreground = window;
        platform.batches.clear();
        scripted->answers = {Answer{true, 0, u"ab"}, Answer{true, backspaces, u"c"}};
        down('A');
        down('B');
        return platform.batches.back();
    }
    WindowId window = 10;
};

TEST_F(HookApplicationTest, InABrowserAnEditThatDeletesBeginsWithAThrowawayCharacter) {
    // One Backspace was asked for and two go out: with ab on the screen the throwaway character
    // makes three, the first Backspace takes it off again, the second takes b, and c gives ac.
    const std::vector<KeyEvent> guarded = {{0, kThrowawayCharacter, false},
                                           {0, kThrowawayCharacter, true},
                                           {8, 0, false},
                                           {8, 0, true},
                                           {8, 0, false},
                                           {8, 0, true},
                                           {0, u'c', false},
                                           {0, u'c', true}};
    for (const char16_t* browser : {u"chrome.exe", u"MSEDGE.EXE", u"firefox.exe"}) {
        platform.screen.clear();
        EXPECT_EQ(editIn(browser, 1), guarded);
        EXPECT_EQ(platform.screen, u"ac");
    }
    EXPECT_EQ(editIn(u"firefox.exe", 0).size(), 2u);  // nothing to delete: no guard
    EXPECT_EQ(editIn(u"notepad.exe", 1).size(), 4u);
    // The whole name must match; one that only begins like a browser's gets no guard, just one
    // Backspace and c: four events.
    EXPECT_EQ(editIn(u"chrome.exe.bak", 1).size(), 4u);
}

TEST_F(HookApplicationTest, BackspacesFollowTheApplicationsGranularity) {
    // A Modi letter is two units: the keyboard asks for two Backspaces.
    scripted->answers = {Answer{true, 0, u"𑘎"}, Answer{true, 2, u"𑘰"}};
    const auto backspacesIn = [&](const std::u16string& processName) {
        platform.processes[++window] = processName;
        platform.foreground = window;
        platform.batches.clear();
        scripted->answers = {Answer{true, 0, u"𑘎"}, Answer{true, 2, u"𑘰"}};
        down('A');
        down('B');
        const auto& events = platform.batches.back();
        return std::count(events.begin(), events.end(), KeyEvent{8, 0, false});
    };
    EXPECT_EQ(backspacesIn(u"wine-edit.exe"), 2);  // the platform's default here: units
    EXPECT_EQ(backspacesIn(u"WinWord.exe"), 1);    // the table's entry wins
    // For a program without an entry the platform's value counts, and two units are then one
    // character.
    platform.granularity = DeletionGranularity::Character;
    EXPECT_EQ(backspacesIn(u"other.exe"), 1);
    EXPECT_EQ(platform.processNameReads, 3);  // once for each window, not for each key
}

TEST_F(HookApplicationTest, ACellEditorLosesTheWholeClusterAndGetsItsFirstPartBack) {
    // क्ष then a vowel sign that replaces nothing, then an edit that takes back the ष only.
    platform.processes[3] = u"EXCEL.EXE";
    platform.foreground = 3;
    scripted->answers = {Answer{true, 0, u"क्ष"}, Answer{true, 1, u"स"}};
    down('A');
    down('B');
    // The keyboard asks for one unit of U+0915 U+094D U+0937, but the one Backspace this editor
    // needs takes all three. The two units lost by it, U+0915 and U+094D, are typed again,
    // followed by the new text: four keys, eight events, in this order in one batch.
    const std::vector<KeyEvent> expected = {{8, 0, false},    {8, 0, true},    {0, u'क', false},
                                            {0, u'क', true},  {0, u'्', false}, {0, u'्', true},
                                            {0, u'स', false}, {0, u'स', true}};
    EXPECT_EQ(platform.batches.back(), expected);
}

// Through the real TalvornIndic library: typing as the user sees it, with every key the hook
// passes on typed by the application itself.
class HookTypingTest : public HookTest {
  protected:
    void SetUp() override {
        auto keyboard = std::make_unique<ImeKeyboard>();
        ASSERT_TRUE(keyboard->load(loader.load(TALVORN_PLUGIN_PATH)));
        manager.addKeyboard(std::move(keyboard));
        manager.selectKeyboard(u"Talvorn Indic", u"Hindi");
    }

    // Letters, digits, space, "-", "_" and "\b" (Backspace), each as its key.
    void type(std::string_view keys) {
        platform.layout[0xBD] = u"-";
        platform.shiftedLayout[0xBD] = u"_";
        for (const char key : keys) {
            const bool shift = (key >= 'A' && key <= 'Z') || key == '_';
            uint32_t virtualKey = static_cast<uint32_t>(key >= 'a' && key <= 'z' ? key - 32 : key);
            if (key == '-' || key == '_') virtualKey = 0xBD;
            if (shift) platform.press(kShift);
            // Pass means the application types the key itself, so the screen takes the plain
            // character or loses its last piece. On Swallow the screen already shows what the hook
            // injected during down().
            if (down(virtualKey) == HookVerdict::Pass) {
                if (key == '\b') {
                    platform.backspace();
                } else {
                    platform.screen.push_back(char16_t(key));
                }
            }
            platform.release(kShift);
        }
    }
};

TEST_F(HookTypingTest, TypesHindiThroughTheHook) {
    type("hindI");
    EXPECT_EQ(platform.screen, u"\u0939\u093F\u0902\u0926\u0940");
    // Replaying the injected events as the system would: flagged, so they are passed on.
    for (const auto& batch : platform.batches) {
        for (const KeyEvent& event : batch) {
            if (!event.keyUp) {
                // Passing also keeps the loop sound: a key handled here could add to
                // platform.batches while it is being walked.
                EXPECT_EQ(down(event.virtualKey, kFlagInjected), HookVerdict::Pass);
            }
        }
    }
}

TEST_F(HookTypingTest, CtrlChordsAreNotTransliterated) {
    type("k");
    const std::u16string before = platform.screen;
    const std::size_t batches = platform.batches.size();
    // If C were taken as a letter here, the word would change and the application would lose its
    // copy command.
    EXPECT_EQ(chord({kCtrl}, 'C'), HookVerdict::Pass);
    EXPECT_EQ(platform.batches.size(), batches);
    EXPECT_EQ(platform.screen, before);
}

// In an application whose Backspace deletes a whole cluster, as Unicode's character database
// defines clusters: the screen segments its text afresh for every Backspace it receives.
class HookClusterTypingTest : public HookTypingTest {
  protected:
    void SetUp() override {
        HookTypingTest::SetUp();
        const testing::UnicodeClusters* clusters = testing::UnicodeClusters::instance();
        ASSERT_NE(clusters, nullptr) << "cannot read /usr/share/unicode: install unicode-data";
        platform.processes[1] = u"EXCEL.EXE";
        // The screen finds clusters from the character database while the hook uses its own table,
        // so a disagreement shows up as wrong text.
        platform.lastPieceStart = [clusters](std::u16string_view text) {
            return clusters->lastClusterStart(text);
        };
    }

    // Types each part in turn with a click between them.
    std::u16string typedWithClicks(std::u16string_view language, std::vector<std::string> parts) {
        manager.selectKeyboard(u"Talvorn Indic", std::u16string(language));
        // The click makes the hook forget the previous row before the screen is emptied; otherwise
        // an edit could count on text no longer there.
        hook.onMouseButton();
        platform.screen.clear();
        for (std::size_t i = 0; i < parts.size(); ++i) {
            if (i > 0) hook.onMouseButton();
            type(parts[i]);
        }
        return platform.screen;
    }
};

TEST_F(HookClusterTypingTest, TypesLettersWithTheirSignsAndConjuncts) {
    struct Row {
        std::u16string_view language;
        std::string keys;
        std::u16string_view expected;
    };
    // Each result depends on the number of Backspaces and the text typed again both being right:
    // one Backspace too many, or a cluster taken for shorter than the screen takes it, would cost
    // a letter.
    const Row rows[] = {
        {u"Hindi", "tumhee", u"तुम्ही"},  // virama and ha belong to one cluster
        {u"Hindi", "kShatriya gyaan", u"क्षत्रिय ग्यान"},
        {u"Assamese", "hwau", u"হ্ৱৌ"},
        {u"Assamese", "rwaa", u"ৰ্ৱাআ"},
        {u"Odia", "swee", u"ସ୍ୱୀ"},
        {u"Bengali", "haThaat_\b", u"হাঠাআ"},
        {u"Tamil", "fi", u"ஃபி"},
        {u"Kannada", "xa", u"ಕ್ಷ"},
        {u"Tamil", "akkaa", u"அக்கா"},
        {u"Marathi Modi", "kSha", u"𑘎𑘿𑘬"},
        {u"Meitei", "kya", u"ꯀ꯭ꯌ"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(typedWithClicks(row.language, {row.keys}), row.expected) << row.keys;
    }
}

TEST_F(HookClusterTypingTest, NeverDeletesTextItDidNotType) {
    struct Row {
        std::u16string_view language;
        std::vector<std::string> parts;  // a click between each two
        std::u16string_view expected;
    };
    // In the first two rows the edit is refused and the hyphen reaches the application as typed,
    // which is why it ends the expected text. In the third, the consonant after the click opens a
    // cluster that the record holds in full, so edits to it are allowed.
    const Row rows[] = {
        // The anusvara belongs to हा; turning it into a candrabindu would take हा too.
        {u"Hindi", {"haa", "M-"}, u"हां-"},
        // The Backspace passed (smart Backspace is off) and ended the word.
        {u"Hindi", {"kamal\bM-"}, u"कमं-"},
        // A consonant after a click begins a cluster of its own.
        {u"Hindi", {"raam ", "kh"}, u"राम ख"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(typedWithClicks(row.language, row.parts), row.expected) << row.parts.back();
    }
}

}  // namespace
}  // namespace talvorn
