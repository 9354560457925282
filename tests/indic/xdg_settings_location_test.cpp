// Where the plug-in finds talvornindic.ini on Linux.
#include "xdg_settings_location.h"

#include <gtest/gtest.h>

#include <fstream>

#include "plugin.h"
#include "private_config_home.h"

namespace talvorn::testing {
namespace {

namespace fs = std::filesystem;

// Checks which settings file is chosen, first by passing plain values to chooseSettingsFile, then
// by asking the plug-in for its enabled languages with real files in place. In the table an empty
// or relative XDG_CONFIG_HOME counts as unset: "cfg" with the home /home/u gives a path under
// /home/u/.config. The fixture puts a user's file in place for both plug-in tests, which differ in
// whether another lies beside the program.
TEST(SettingsLocation, BesideTheProgramFirstThenTheUsersConfigurationFolder) {
    struct Case {
        const char* name;
        SettingsSearch search;
        fs::path expected;
    };
    // clang-format off
    const Case cases[] = {
        {"file beside the program", {"/opt/t", true,  "/x/cfg", "/home/u"}, "/opt/t/talvornindic.ini"},
        {"XDG_CONFIG_HOME",         {"/opt/t", false, "/x/cfg", "/home/u"}, "/x/cfg/talvorn/talvornindic.ini"},
        {"no XDG_CONFIG_HOME",      {"/opt/t", false, std::nullopt, "/home/u"}, "/home/u/.config/talvorn/talvornindic.ini"},
        {"empty XDG_CONFIG_HOME",   {"/opt/t", false, "", "/home/u"}, "/home/u/.config/talvorn/talvornindic.ini"},
        {"relative XDG_CONFIG_HOME",{"/opt/t", false, "cfg", "/home/u"}, "/home/u/.config/talvorn/talvornindic.ini"},
        {"no home at all",          {"/opt/t", false, std::nullopt, std::nullopt}, "/opt/t/talvornindic.ini"},
        {"nothing known",           {"", false, std::nullopt, ""}, ""},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(chooseSettingsFile(c.search), c.expected) << c.name;
}

class PluginSettingsLocation : public ::testing::Test {
  protected:
    fs::path userFile = privateConfigHome() / "talvorn" / "talvornindic.ini";
    void SetUp() override {
        // An ofstream creates no folders; without this the write would fail silently.
        fs::create_directories(userFile.parent_path());
        // The unnamed stream closes at the end of the statement, so the text is on disk before the
        // test body runs.
        std::ofstream(userFile, std::ios::binary) << "SelectedLanguages=Tamil,Hindi\r\n";
    }
    // Keeps the file from reaching later tests that use the same configuration folder.
    void TearDown() override { fs::remove(userFile); }
};

TEST_F(PluginSettingsLocation, ReadsTheUsersFileWhenNoneIsBesideTheProgram) {
    const PluginExports& plugin = pluginWithSettingsFile(nullptr);
    EXPECT_EQ(plugin.text(plugin.getEnabledLanguages), u"Tamil,Hindi");
}

TEST_F(PluginSettingsLocation, AFileBesideTheProgramWins) {
    // The user's file still names Tamil and Hindi, so Sora alone shows that the two lists are not
    // merged.
    const PluginExports& plugin = pluginWithSettingsFile("SelectedLanguages=Sora\r\n");
    EXPECT_EQ(plugin.text(plugin.getEnabledLanguages), u"Sora");
}

}  // namespace
}  // namespace talvorn::testing
