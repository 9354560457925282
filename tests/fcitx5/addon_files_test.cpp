// The files through which fcitx5 finds the addon and its input methods.
#include "addon_files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "private_config_home.h"

namespace talvorn::desktop {
namespace {

// Checks the text of the addon and input method files, where the addon looks for its keyboard, and
// the generator that writes the files. The first three tests compare returned values without
// touching the disk; the last two run the generator through the shell and judge it by its exit
// status and output folder. A file that cannot be opened reads as empty text here, so a missing
// file fails the comparison.
std::string contents(const std::filesystem::path& path) {
    std::ifstream in(path);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

TEST(AddonFiles, TheAddonFileNamesTheLibraryByItsFullPathWithoutSuffix) {
    std::filesystem::path library = addonLibrary("/home/u/.local");
    EXPECT_EQ(library, "/home/u/.local/lib/fcitx5/talvorn.so");
    EXPECT_EQ(addonFile(library, "4.0.2"),
              "[Addon]\nName=Talvorn\nCategory=InputMethod\nVersion=4.0.2\n"
              "Library=/home/u/.local/lib/fcitx5/talvorn\nType=SharedLibrary\nOnDemand=True\n"
              "Configurable=False\n");
}

TEST(AddonFiles, AnInputMethodFileNamesTheAddonLanguageIconAndSymbol) {
    EngineRow row{u"Marathi Modi", "mr", "𑘦",
                  "/opt/t/share/talvorn/icons/TalvornIndic-1013.ico"};
    EXPECT_EQ(inputMethodFile(row),
              "[InputMethod]\nName=Marathi Modi (Talvorn)\n"
              "Icon=/opt/t/share/talvorn/icons/TalvornIndic-1013.ico\nLabel=𑘦\nLangCode=mr\n"
              "Addon=talvorn\nConfigurable=False\n");
}

TEST(AddonFiles, TheAddonFindsTheKeyboardUnderItsPrefixOrBesideItInABuildFolder) {
    // The lookup finds nothing, so the layout comes from the prefix: /usr/lib/fcitx5 leads to
    // /usr/lib/talvorn and /usr/share/talvorn.
    InstallLayout installed = addonLayout("/usr/lib/fcitx5", [](const auto&) { return false; });
    EXPECT_EQ(installed.keyboardLibrary, "/usr/lib/talvorn/TalvornIndic.so");
    EXPECT_EQ(installed.help, "/usr/share/talvorn/help");
    // Only the library beside the addon exists, which is enough to choose the build folder.
    InstallLayout built = addonLayout("/src/build/bin", [](const std::filesystem::path& path) {
        return path == "/src/build/bin/TalvornIndic.so";
    });
    EXPECT_EQ(built.keyboardLibrary, "/src/build/bin/TalvornIndic.so");
}

// The generator, run as the installation runs it.
TEST(AddonFiles, TheGeneratorWritesTheAddonAndEveryLanguage) {
    std::filesystem::path output = talvorn::testing::privateConfigHome() / "fcitx5";
    // The quotes keep a path with spaces one argument when the shell splits the command.
    std::string command = std::string("'") + TALVORN_FILES_TOOL + "' '" + TALVORN_PLUGIN_PATH +
                          "' '" + TALVORN_TABLES + "' /opt/talvorn '" + output.string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    // The newlines at both ends make this match a whole line, so a path still ending in .so would
    // fail.
    EXPECT_NE(contents(output / "addon" / "talvorn.conf")
                  .find("\nLibrary=/opt/talvorn/lib/fcitx5/talvorn\n"),
              std::string::npos);
    size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(output / "inputmethod")) {
        ++files;
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test.
        EXPECT_EQ(entry.path().filename().string().rfind("talvorn-", 0), 0u) << entry.path();
    }
    // Every entry in the folder counts, so a stray file fails as a missing language does.
    EXPECT_EQ(files, 24u);
    EXPECT_EQ(contents(output / "inputmethod" / "talvorn-hindi.conf"),
              "[InputMethod]\nName=Hindi (Talvorn)\n"
              "Icon=/opt/talvorn/share/talvorn/icons/TalvornIndic-1005.ico\nLabel=हि\n"
              "LangCode=hi\nAddon=talvorn\nConfigurable=False\n");
    EXPECT_TRUE(std::filesystem::exists(output / "inputmethod" / "talvorn-marathi-modi.conf"));
}

TEST(AddonFiles, TheGeneratorRefusesAKeyboardItCannotLoad) {
    std::filesystem::path output = talvorn::testing::privateConfigHome() / "refused";
    // The error message is expected here and is kept out of the test's output.
    std::string command = std::string("'") + TALVORN_FILES_TOOL +
                          "' /nonexistent/TalvornIndic.so '" + TALVORN_TABLES + "' /opt/talvorn '" +
                          output.string() + "' 2>/dev/null";
    EXPECT_NE(std::system(command.c_str()), 0);
    EXPECT_FALSE(std::filesystem::exists(output));
}

}  // namespace
}  // namespace talvorn::desktop
