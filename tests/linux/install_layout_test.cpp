// Where the input method finds the keyboard and its pictures and help.
#include "install_layout.h"

#include <gtest/gtest.h>

namespace talvorn::desktop {
namespace {

TEST(InstallLayout, InstalledUnderThePrefixOrBesideTheProgramInABuildFolder) {
    InstallLayout installed = layoutOf("/usr/local/libexec", [](const auto&) { return false; });
    EXPECT_EQ(installed.keyboardLibrary, "/usr/local/lib/talvorn/TalvornIndic.so");
    EXPECT_EQ(installed.pictures, "/usr/local/share/talvorn/img");
    EXPECT_EQ(installed.help, "/usr/local/share/talvorn/help");
    EXPECT_EQ(installed.icons, "/usr/local/share/talvorn/icons");

    InstallLayout built = layoutOf("/src/build/bin", [](const std::filesystem::path& path) {
        return path == "/src/build/bin/TalvornIndic.so";
    });
    EXPECT_EQ(built.keyboardLibrary, "/src/build/bin/TalvornIndic.so");
}

// Marathi and Marathi Modi share a page with a section for each.
TEST(InstallLayout, HelpOpensAtTheLanguagesSection) {
    EXPECT_EQ(helpPageAddress("/usr/share/talvorn/help/talvornindic-marathi.html", u"Marathi Modi"),
              "file:///usr/share/talvorn/help/talvornindic-marathi.html#marathi-modi");
    EXPECT_EQ(helpPageAddress("/home/a b/talvornindic-hindi.html", u"Hindi"),
              "file:///home/a%20b/talvornindic-hindi.html#hindi");
}

}  // namespace
}  // namespace talvorn::desktop
