// What the menu's items do with the real keyboard and the user's settings file.
#include "menu_actions.h"

#include <gtest/gtest.h>

#include <fstream>

#include "private_config_home.h"

namespace talvorn::desktop {
namespace {

// Each test gets a newly loaded keyboard with Hindi selected and starts without a settings file.
class MenuActionsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The configuration folder is shared by the whole test program, so a file written by an
        // earlier test must go before the load below can read it. Removing an absent file is no
        // error.
        std::filesystem::remove(settingsFile);
        ASSERT_TRUE(keyboard.load(TALVORN_PLUGIN_PATH)) << keyboard.error();
        keyboard.select(u"Hindi");
    }
    // The edit of the keys' last key.
    Edit lastEdit(std::string_view keys) {
        // Forgets the word left by an earlier call, so that the same keys can be compared before
        // and after a change of settings. Only the final edit is returned: for "kaa\b" that is the
        // Backspace.
        keyboard.reset();
        Edit edit;
        for (char key : keys) edit = keyboard.process(char16_t(key));
        return edit;
    }
    PluginKeyboard keyboard;
    // Where the keyboard looks for its settings in the tests.
    std::filesystem::path settingsFile =
        talvorn::testing::privateConfigHome() / "talvorn" / "talvornindic.ini";
};

TEST_F(MenuActionsTest, ASettingIsWrittenAndTheKeyboardFollowsItAtOnce) {
    // The baseline without a settings file: Backspace is left to the client.
    EXPECT_FALSE(lastEdit("kaa\b").handled);
    std::string problem;
    ASSERT_TRUE(
        changeSetting(keyboard, settingsFile, menuChoice("BackspaceEnabled", true), problem))
        << problem;
    // The test itself never reloads, so a handled Backspace shows that changeSetting made the
    // keyboard read the new file.
    EXPECT_TRUE(lastEdit("kaa\b").handled);
    EXPECT_EQ(SettingsFile::read(settingsFile).value(u"BackspaceEnabled"), u"1");
    EXPECT_EQ(keyboard.selected(), u"Hindi");

    ASSERT_TRUE(changeSetting(keyboard, settingsFile,
                              menuChoice("HindiTypingRule:Panchamakshar", true), problem));
    // The second change must leave the first one in the file.
    SettingsFile settings = SettingsFile::read(settingsFile);
    EXPECT_EQ(settings.value(u"HindiTypingRule"), u"Panchamakshar");
    EXPECT_EQ(settings.value(u"BackspaceEnabled"), u"1");
}

TEST_F(MenuActionsTest, AFileThatCannotBeWrittenIsReportedAndTheKeyboardStays) {
    // A folder stands where the file should be, so opening it for writing fails whatever the
    // user's permissions.
    std::filesystem::path folder = talvorn::testing::privateConfigHome() / "a-folder";
    std::filesystem::create_directories(folder);
    std::string problem;
    EXPECT_FALSE(changeSetting(keyboard, folder, menuChoice("BackspaceEnabled", true), problem));
    EXPECT_EQ(problem, "cannot write " + folder.string());
    EXPECT_TRUE(keyboard.loaded());
}

TEST_F(MenuActionsTest, ThePictureAndHelpPageOfTheLanguage) {
    InstallLayout layout = installedLayout("/usr");
    EXPECT_EQ(helpFile(keyboard, layout, u"Tamil", MenuChoice::Action::ShowKeyboard),
              "/usr/share/talvorn/img/talvornindic-tamil.gif");
    EXPECT_EQ(helpFile(keyboard, layout, u"Tamil", MenuChoice::Action::ShowHelp),
              "/usr/share/talvorn/help/talvornindic-tamil.html");
    // SetUp selected Hindi, so helpFile itself switches the keyboard to the language it is asked
    // about.
    EXPECT_EQ(keyboard.selected(), u"Tamil");
}

}  // namespace
}  // namespace talvorn::desktop
