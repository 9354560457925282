// The settings dialog as values: the 48 key choices, filling the host page from the settings
// and storing it back into the settings and the file, and the keyboards' tabs.
#include "settings_dialog.h"

#include <gtest/gtest.h>

#include <sstream>

#include "counting_loader.h"
#include "host_fakes.h"
#include "temp_folder.h"

namespace talvorn {
namespace {

using testing::CountingLoader;
using testing::ScriptedKeyboard;
using testing::TempFolder;

// Assigns the fields directly instead of calling set(), which turns letters into lower case. Only
// this way can a test hold an upper-case 'Q' as the key.
ShortcutKey shortcut(bool ctrl, bool alt, int32_t key, bool isChar) {
    ShortcutKey result;
    result.ctrl = ctrl;
    result.alt = alt;
    result.key = key;
    result.isChar = isChar;
    return result;
}

TEST(KeyChoices, AreFunctionKeysThenLettersThenDigits) {
    std::u16string all;
    for (int index = 0; index < kKeyChoiceCount; ++index) all += keyChoiceText(index) + u" ";
    EXPECT_EQ(all,
              u"F1 F2 F3 F4 F5 F6 F7 F8 F9 F10 F11 F12 "
              u"A B C D E F G H I J K L M N O P Q R S T U V W X Y Z "
              u"0 1 2 3 4 5 6 7 8 9 ");
    // The valid indices are 0 to 47, so these two lie just outside each end and give empty text.
    EXPECT_EQ(keyChoiceText(-1), u"");
    EXPECT_EQ(keyChoiceText(48), u"");
}

// Goes from index to shortcut and back again, so the two mappings cannot drift apart. ASSERT_TRUE
// ends the test at a refused index, because the checks after it need a filled key.
TEST(KeyChoices, EveryChoiceGivesAShortcutThatShowsTheSameChoice) {
    for (int index = 0; index < kKeyChoiceCount; ++index) {
        ShortcutKey key;
        ASSERT_TRUE(shortcutForChoice(index, true, false, key)) << index;
        EXPECT_EQ(key.keyText(), keyChoiceText(index)) << index;
        EXPECT_EQ(choiceOfShortcut(key), index) << index;
        EXPECT_TRUE(key.ctrl);
        EXPECT_FALSE(key.alt);
    }
}

TEST(KeyChoices, MapToVirtualKeysLowerCaseLettersAndDigits) {
    struct Case {
        int index;
        int32_t key;
        bool isChar;
    };
    // The cases are the first and last index of each run. Function keys take 0 to 11 with code 112
    // + index, so 11 gives 123; letters take 12 to 37 and digits 38 to 47, both stored as
    // characters.
    for (const Case& c : {Case{0, 112, false}, Case{11, 123, false}, Case{12, 'a', true},
                          Case{37, 'z', true}, Case{38, '0', true}, Case{47, '9', true}}) {
        ShortcutKey key;
        ASSERT_TRUE(shortcutForChoice(c.index, false, true, key));
        EXPECT_TRUE(key.equals(shortcut(false, true, c.key, c.isChar))) << c.index;
    }
    // A refused index must leave the output argument as it was, so it starts with values that a
    // partial write would change.
    ShortcutKey untouched = shortcut(true, true, 'q', true);
    EXPECT_FALSE(shortcutForChoice(-1, false, false, untouched));
    EXPECT_FALSE(shortcutForChoice(48, false, false, untouched));
    EXPECT_TRUE(untouched.equals(shortcut(true, true, 'q', true)));
}

TEST(KeyChoices, KeysWithoutAChoiceShowNone) {
    struct Case {
        const char* name;
        ShortcutKey key;
        int choice;
    };
    ShortcutKey cleared;
    cleared.clear();
    // The isChar flag decides how a code is read. 'p' is 112, the same code as F1, but as a
    // character it is letter 15 counted from 'a' = 0, so its choice is 12 + 15 = 27. 'Q' is found
    // at 12 + 16 = 28 in either case. Code 124 is one past F12, and '5' without the flag is no
    // function key.
    const Case cases[] = {
        {"upper-case letter", shortcut(false, false, 'Q', true), 28},
        {"letter with a function key's code", shortcut(false, false, 'p', true), 27},
        {"F13", shortcut(false, false, 124, false), kNoKeyChoice},
        {"virtual key of a digit", shortcut(false, false, '5', false), kNoKeyChoice},
        // A comma is 44: forty-four minus ten would show the letter W.
        {"comma", shortcut(true, false, ',', true), kNoKeyChoice},
        {"semicolon", shortcut(true, false, ';', true), kNoKeyChoice},
        {"cleared key", cleared, kNoKeyChoice},
    };
    for (const Case& c : cases) EXPECT_EQ(choiceOfShortcut(c.key), c.choice) << c.name;
}

// Gives each test its own folder and a settings object bound to a file in it. That file does not
// exist until loaded() writes it or a test stores the page.
class HostPageTest : public ::testing::Test {
  protected:
    // Writes the lines as the settings file and reads them through load(), the way a real file
    // comes in. The result refers to the fixture's own settings, so a later store acts on the same
    // object.
    TalvornIMESettings& loaded(std::string_view lines) {
        folder.write(kHostConfigFileName, lines);
        settings.load();
        return settings;
    }
    // Reads the raw value from the file, so a test checks the written text and not what the loader
    // makes of it. For "ExitKey=105" at the start of the text, the line end is at 11 and the
    // prefix is 8 long, which leaves the 3 characters "105".
    std::string fileLine(std::string_view key) const {
        const std::string text = folder.read(kHostConfigFileName);
        const std::string start = std::string(key) + "=";
        const auto at = text.find(start);
        if (at == std::string::npos) return "(absent)";
        return text.substr(at + start.size(), text.find("\r\n", at) - at - start.size());
    }

    // Must stay declared before settings: members are initialised in declaration order, and the
    // initialiser of settings asks the folder for a path.
    TempFolder folder;
    TalvornIMESettings settings{folder.file(kHostConfigFileName), 1000000};
};

TEST_F(HostPageTest, DefaultSettingsShowTheDefaultShortcutsAndOptions) {
    const HostPageValues values = hostPageValues(settings);
    struct Row {
        bool ctrl;
        bool alt;
        const char16_t* key;
    };
    // Rows in page order: toggle, keyboard, help, settings, menu, exit.
    const Row expected[] = {{false, false, u"F9"}, {true, false, u"F9"}, {true, false, u"F8"},
                            {true, false, u"F7"},  {true, false, u"F6"}, {true, false, u"Q"}};
    // The choice is compared by its text, so the table above can name keys instead of indices.
    for (std::size_t row = 0; row < kShortcutRowCount; ++row) {
        EXPECT_EQ(values.rows[row].ctrl, expected[row].ctrl) << row;
        EXPECT_EQ(values.rows[row].alt, expected[row].alt) << row;
        EXPECT_EQ(keyChoiceText(values.rows[row].keyChoice), expected[row].key) << row;
    }
    EXPECT_FALSE(values.hideKeyboard);
    EXPECT_FALSE(values.blockShortcutKey);
    EXPECT_TRUE(values.checkForUpdate);
    EXPECT_FALSE(values.rememberProgramLanguage);
    EXPECT_FALSE(std::filesystem::exists(folder.file(kHostConfigFileName)));  // only read
}

TEST_F(HostPageTest, RowsAreBoundToTheirControlsAndFields) {
    // Each row gets a different key, so two rows bound to each other's field would show up as
    // swapped letters. The two digits before the key are Ctrl and Alt: 00B has neither, 11F12 has
    // both.
    loaded(
        "ToggleKey=01A\r\nKeyboardKey=00B\r\nHelpKey=00C\r\nSettingsKey=00D\r\n"
        "MenuKey=00E\r\nExitKey=11F12\r\n");
    const HostPageValues values = hostPageValues(settings);
    std::u16string keys;
    for (const ShortcutRowValues& row : values.rows) keys += keyChoiceText(row.keyChoice) + u" ";
    EXPECT_EQ(keys, u"A B C D E F12 ");
    EXPECT_TRUE(values.rows[0].alt);
    EXPECT_TRUE(values.rows[5].ctrl && values.rows[5].alt);
    std::string boxes;
    for (const ShortcutRow& row : kShortcutRows)
        boxes += std::to_string(row.ctrlBox) + "/" + std::to_string(row.altBox) + "/" +
                 std::to_string(row.keyBox) + " ";
    // The control numbers do not follow the row order. The menu row is fifth but owns 1010 to
    // 1012, the numbers right after the toggle row.
    EXPECT_EQ(boxes,
              "1007/1008/1009 1013/1014/1015 1016/1017/1018 1019/1020/1021 "
              "1010/1011/1012 1022/1023/1024 ");
}

TEST_F(HostPageTest, StoringADigitForExitWritesItAndReadsBackTheSame) {
    HostPageValues values = hostPageValues(settings);
    values.rows[5] = {true, false, 43};  // the digit 5
    values.rows[0] = {true, true, 12};   // Ctrl+Alt+A toggles
    values.hideKeyboard = true;
    values.blockShortcutKey = true;
    values.checkForUpdate = false;
    values.rememberProgramLanguage = true;
    ASSERT_TRUE(storeHostPage(settings, values));

    EXPECT_TRUE(settings.ExitKey.equals(shortcut(true, false, '5', true)));
    EXPECT_TRUE(settings.ToggleKey.equals(shortcut(true, true, 'a', true)));
    EXPECT_TRUE(settings.HideKeyboard);
    EXPECT_TRUE(settings.BlockShortcutKey);
    EXPECT_FALSE(settings.CheckForUpdate);
    // Reads as Ctrl on, Alt off, key 5, and not as the number 105.
    EXPECT_EQ(fileLine("ExitKey"), "105");
    EXPECT_EQ(fileLine("ToggleKey"), "11A");
    // This row was not changed, yet its line is in the file, because a save writes the unchanged
    // settings too.
    EXPECT_EQ(fileLine("KeyboardKey"), "10F9");
    EXPECT_EQ(fileLine("HideKeyboard"), "1");
    EXPECT_EQ(fileLine("BlockShortcutKey"), "1");
    EXPECT_EQ(fileLine("CheckForUpdate"), "0");
    EXPECT_EQ(fileLine("RememberProgramLanguage"), "1");
    EXPECT_TRUE(hostPageValues(settings).rememberProgramLanguage);

    // A second object that has only the file to go by shows that the written text is enough to
    // restore both shortcuts.
    TalvornIMESettings reread(folder.file(kHostConfigFileName), 0);
    reread.load();
    EXPECT_TRUE(reread.ExitKey.equals(settings.ExitKey));
    EXPECT_TRUE(reread.ToggleKey.equals(settings.ToggleKey));
}

TEST_F(HostPageTest, StoringWithoutChangesKeepsEverySetting) {
    loaded(
        "CurrentSelectedKeyboard=Talvorn Indic\r\nCurrentSelectedLanguage=Tamil\r\n"
        "ToggleKey=10F2\r\nExitKey=01x\r\nLastUpdateCheckedOn=1234\r\n");
    // The expected text is taken from the settings and not from the input lines. Saving adds the
    // settings the input left out and writes the key x as X, so the input itself would not match.
    const std::string before = [&] {
        std::ostringstream out;
        settings.saveTo(out);
        return out.str();
    }();
    ASSERT_TRUE(storeHostPage(settings, hostPageValues(settings)));
    EXPECT_EQ(folder.read(kHostConfigFileName), before);
}

TEST_F(HostPageTest, AKeyWithoutAChoiceKeepsItsKeyAndTakesTheShownModifiers) {
    // A hand-edited file may hold a punctuation key, which no choice expresses.
    loaded("ExitKey=10;\r\n");
    HostPageValues values = hostPageValues(settings);
    EXPECT_EQ(values.rows[5].keyChoice, kNoKeyChoice);
    // With no key choice in the row, only the modifiers are taken from the page. The key stays
    // ';', so 10; becomes 11; in the file.
    values.rows[5].alt = true;
    ASSERT_TRUE(storeHostPage(settings, values));
    EXPECT_TRUE(settings.ExitKey.equals(shortcut(true, true, ';', true)));
    EXPECT_EQ(fileLine("ExitKey"), "11;");
}

TEST_F(HostPageTest, AFileThatCannotBeWrittenLeavesTheNewValuesInForce) {
    // The folder is never created, so the file cannot be opened for writing.
    TalvornIMESettings unwritable(folder.file("missing-folder") / kHostConfigFileName, 0);
    HostPageValues values = hostPageValues(unwritable);
    values.rows[3] = {false, true, 4};  // Alt+F5 opens the settings
    EXPECT_FALSE(storeHostPage(unwritable, values));
    // The false result speaks only of the file; the settings in memory have already taken the new
    // shortcut. Choice 4 is F5, with code 112 + 4 = 116.
    EXPECT_TRUE(unwritable.SettingsKey.equals(shortcut(false, true, 116, false)));
}

// A keyboard whose page is a marker value standing in for a window.
class KeyboardWithPage : public ScriptedKeyboard {
  public:
    KeyboardWithPage(std::u16string name, WindowHandle page)
        : ScriptedKeyboard(std::move(name)), page_(page) {}
    // Records each parent it is handed, so a test can see both how often the page was asked for
    // and with which window.
    WindowHandle getSettingsDialog(WindowHandle parent) override {
        parents.push_back(parent);
        return page_;
    }
    std::vector<WindowHandle> parents;

  private:
    // Null means that this keyboard has no settings page, and it then gets no tab.
    WindowHandle page_;
};

TEST(KeyboardTabs, EveryKeyboardWithAPageGetsATabNamedAfterItInNameOrder) {
    CountingLoader loader;
    KeyboardManager manager(loader);
    // Only the addresses of these variables matter. They serve as three distinct handles that the
    // test compares and never reads through.
    int pageA = 0, pageB = 0, parent = 0;
    auto zeta = std::make_unique<KeyboardWithPage>(u"Zeta Keys", &pageB);
    auto alpha = std::make_unique<KeyboardWithPage>(u"Talvorn Indic", &pageA);
    auto none = std::make_unique<KeyboardWithPage>(u"Plain", nullptr);
    // Taken before the move below hands the keyboard to the manager. It stays usable because the
    // manager outlives the last check.
    KeyboardWithPage* zetaKeyboard = zeta.get();
    // Added out of name order, so the sorted tabs cannot come from the order of adding.
    manager.addKeyboard(std::move(zeta));
    manager.addKeyboard(std::move(alpha));
    manager.addKeyboard(std::move(none));

    const std::vector<KeyboardTab> tabs = keyboardTabs(manager, &parent);
    ASSERT_EQ(tabs.size(), 2u);  // neither the built-in keyboard nor "Plain" has a page
    EXPECT_EQ(tabs[0].text, u"Talvorn Indic Settings");
    EXPECT_EQ(tabs[0].page, &pageA);
    EXPECT_EQ(tabs[1].text, u"Zeta Keys Settings");
    EXPECT_EQ(tabs[1].page, &pageB);
    // Exactly one entry: the page was asked for once, with the dialog's window as its parent.
    EXPECT_EQ(zetaKeyboard->parents, (std::vector<WindowHandle>{&parent}));
}

}  // namespace
}  // namespace talvorn
