// The menu of options and the settings file it writes.
#include "settings_menu.h"

#include <gtest/gtest.h>

#include <fstream>

#include "private_config_home.h"

namespace talvorn::desktop {
namespace {

namespace fs = std::filesystem;

class SettingsMenu : public ::testing::Test {
  protected:
    // Named after the running test, so that tests do not see each other's files. It must be
    // declared before file, whose initializer uses it.
    fs::path folder = talvorn::testing::privateConfigHome() /
                      ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::path file = folder / "talvorn" / "talvornindic.ini";
    void TearDown() override { fs::remove_all(folder); }

    void write(const std::string& contents) {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << contents;
    }
    // The whole file byte for byte, so that line endings and trailing spaces count in comparisons;
    // a file that cannot be opened gives an empty string.
    std::string contents() {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

TEST_F(SettingsMenu, ANewFileHoldsEverySettingInThePluginsOrder) {
    // No file exists yet: read still returns settings that can be changed and written, and write
    // creates the folders on the way.
    SettingsFile settings = SettingsFile::read(file);
    settings.set(u"BackspaceEnabled", u"1");
    // The list given here is used because the file has none of its own; the settings not set above
    // get their defaults, 0 or Anusvar.
    ASSERT_TRUE(settings.write(file, u"Hindi,Tamil"));
    EXPECT_EQ(
        contents(),
        "SelectedLanguages=Hindi,Tamil\r\nDigitInEnglish=0\r\nOutputFullLetter="
        "0\r\nBackspaceEnabled=1\r\n"
        "HindiTypingRule=Anusvar\r\nKannadaTypingRule=Anusvar\r\nKashmiriTypingRule=Anusvar\r\n"
        "OutputNormalized=0\r\n");
}

TEST_F(SettingsMenu, AChangeKeepsTheOtherValuesAndLinesOfTheFile) {
    // Each line tests a rule: the space after Panchamakshar belongs to the value, FutureSetting
    // splits at its first equals sign, and DigitInEnglish appears twice, with the later value, 0,
    // the one written. Known settings come out in the fixed order with \r\n endings, and the
    // unknown one follows them.
    write(
        "KashmiriTypingRule=Panchamakshar "
        "\nSelectedLanguages=Sora\nFutureSetting=x=y\nDigitInEnglish=10\n"
        "DigitInEnglish=0\r\n");
    SettingsFile settings = SettingsFile::read(file);
    settings.set(u"OutputFullLetter", u"1");
    ASSERT_TRUE(settings.write(file, u"ignored: the file has its own list"));
    EXPECT_EQ(
        contents(),
        "SelectedLanguages=Sora\r\nDigitInEnglish=0\r\nOutputFullLetter=1\r\nBackspaceEnabled=0\r\n"
        "HindiTypingRule=Anusvar\r\nKannadaTypingRule=Anusvar\r\nKashmiriTypingRule=Panchamakshar "
        "\r\n"
        "OutputNormalized=0\r\nFutureSetting=x=y\r\n");
}

TEST_F(SettingsMenu, AFileThatCannotBeWrittenIsReported) {
    write("");
    // The settings file is an ordinary file, so a path that uses it as a folder can be neither
    // read nor created. The read must return normally for write to report the failure.
    fs::path blocked = file / "not-a-folder" / "talvornindic.ini";
    EXPECT_FALSE(SettingsFile::read(blocked).write(blocked, u""));
}

TEST_F(SettingsMenu, TheMenuShowsTheFilesValuesAndTheTypingRuleOfItsLanguageOnly) {
    // The values are chosen for how they are read: 1 is on, yes is off, and the trailing space
    // keeps the rule from being an exact name.
    write("DigitInEnglish=1\nBackspaceEnabled=yes\nHindiTypingRule=Panchamakshar \n");
    SettingsFile settings = SettingsFile::read(file);
    std::vector<MenuItem> hindi = buildMenu(u"Hindi", settings);
    std::vector<std::string> names;
    for (const MenuItem& item : hindi) names.push_back(item.name);
    EXPECT_EQ(names, (std::vector<std::string>{"DigitInEnglish", "OutputFullLetter",
                                               "BackspaceEnabled", "OutputNormalized",
                                               "HindiTypingRule", "ShowKeyboard", "Help"}));
    EXPECT_TRUE(hindi[0].checked);
    EXPECT_FALSE(hindi[2].checked) << "only a value starting with 1 is on";
    // Stops the test here if the children are missing, since the next lines index them.
    ASSERT_EQ(hindi[4].children.size(), 2u);
    EXPECT_FALSE(hindi[4].children[0].checked);
    EXPECT_TRUE(hindi[4].children[1].checked) << "anything but Anusvar is shown as Panchamakshar";
    EXPECT_EQ(hindi[4].children[1].name, "HindiTypingRule:Panchamakshar");

    // The typing rule keeps its place at index 4, after the four switches, whichever language it
    // belongs to.
    EXPECT_EQ(buildMenu(u"Kannada", settings)[4].name, "KannadaTypingRule");
    // Tamil has no typing rule, which leaves one item fewer than the seven for Hindi.
    EXPECT_EQ(buildMenu(u"Tamil", settings).size(), 6u);
}

TEST(MenuChoice, EachItemAsksForItsChange) {
    using Action = MenuChoice::Action;
    struct Case {
        // A switch is named by its setting, a typing rule by setting and value joined with a
        // colon, as buildMenu names its items.
        std::string name;
        // The item's state after the click. For a switch it becomes the value, 1 or 0. Of a typing
        // rule's two items, the one left reports false and asks for nothing, so only the one
        // chosen writes the setting.
        bool checked;
        Action action;
        // Both stay empty unless the action is ChangeSetting.
        std::u16string key, value;
    };
    // clang-format off
    const Case cases[] = {
        {"BackspaceEnabled",                 true,  Action::ChangeSetting, u"BackspaceEnabled", u"1"},
        {"DigitInEnglish",                   false, Action::ChangeSetting, u"DigitInEnglish",   u"0"},
        {"OutputNormalized",                 true,  Action::ChangeSetting, u"OutputNormalized", u"1"},
        {"KashmiriTypingRule:Panchamakshar", true,  Action::ChangeSetting, u"KashmiriTypingRule", u"Panchamakshar"},
        {"HindiTypingRule:Anusvar",          false, Action::None,          u"", u""},  // the item left
        {"HindiTypingRule:Bogus",            true,  Action::None,          u"", u""},
        {"SelectedLanguages:Hindi",          true,  Action::None,          u"", u""},
        {"ShowKeyboard",                     false, Action::ShowKeyboard,  u"", u""},
        {"Help",                             false, Action::ShowHelp,      u"", u""},
        {"Unknown",                          true,  Action::None,          u"", u""},
    };
    // clang-format on
    for (const Case& c : cases) {
        MenuChoice choice = menuChoice(c.name, c.checked);
        EXPECT_EQ(choice.action, c.action) << c.name;
        EXPECT_EQ(choice.key, c.key) << c.name;
        EXPECT_EQ(choice.value, c.value) << c.name;
    }
}

}  // namespace
}  // namespace talvorn::desktop
