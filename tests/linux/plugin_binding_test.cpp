// The input method's binding of the keyboard library through its exports.
#include "plugin_binding.h"

#include <gtest/gtest.h>

#include <fstream>

#include "private_config_home.h"

namespace talvorn::desktop {
namespace {

TEST(PluginBinding, BindsTheKeyboardAndRefusesALibraryThatIsNotOne) {
    PluginKeyboard keyboard;
    ASSERT_TRUE(keyboard.load(TALVORN_PLUGIN_PATH)) << keyboard.error();
    EXPECT_EQ(keyboard.text(keyboard.exports().getKBName), u"Talvorn Indic");
    keyboard.select(u"Marathi Modi");
    // Marathi Modi has no picture of its own name; it shares the one for Marathi.
    EXPECT_EQ(keyboard.text(keyboard.exports().getHelpImage), u"talvornindic-marathi.gif");

    struct Case {
        const char* library;
        const char* error;
    };
    // Both fixtures are libraries that open but fail a later check, and each must be refused with
    // its own message.
    const Case refused[] = {
        {TALVORN_FIXTURE_LACKS_EXPORT, "the keyboard library lacks getSystemVersion"},
        {TALVORN_FIXTURE_NO_ROOM, "the keyboard library reports no room for text"},
    };
    for (const Case& c : refused) {
        // A new object for each library, so that no state from an earlier load can hide a refusal.
        PluginKeyboard other;
        EXPECT_FALSE(other.load(c.library)) << c.library;
        EXPECT_EQ(other.error(), c.error);
        EXPECT_FALSE(other.loaded());
        // Without a library, process must still be callable and report the key as not handled.
        EXPECT_FALSE(other.process(u'k').handled);
    }
    PluginKeyboard missing;
    EXPECT_FALSE(missing.load("/nonexistent/TalvornIndic.so"));
    // Only the presence of a message is checked here, not its wording.
    EXPECT_FALSE(missing.error().empty());
}

TEST(PluginBinding, AnOverlongEditIsCutToTheRecord) {
    PluginKeyboard keyboard;
    ASSERT_TRUE(keyboard.load(TALVORN_FIXTURE_OVERLONG)) << keyboard.error();
    Edit edit = keyboard.process(u'k');
    EXPECT_TRUE(edit.handled);
    // The record has room for 9 units of text, the same limit PluginExports::type applies, so a
    // longer length reported by the library must not be read past it.
    EXPECT_EQ(edit.text.size(), 9u);
}

TEST(PluginBinding, AReloadReadsTheSettingsAgainAndKeepsTheLanguage) {
    std::filesystem::path file =
        talvorn::testing::privateConfigHome() / "talvorn" / "talvornindic.ini";
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of the statement, so the line is on disk before the
    // keyboard loads.
    std::ofstream(file) << "SelectedLanguages=Hindi\n";
    PluginKeyboard keyboard;
    ASSERT_TRUE(keyboard.load(TALVORN_PLUGIN_PATH)) << keyboard.error();
    // Tamil differs from the one language the file enables, so the check after the reload cannot
    // pass by falling back to that list.
    keyboard.select(u"Tamil");
    EXPECT_EQ(keyboard.text(keyboard.exports().getEnabledLanguages), u"Hindi");
    std::ofstream(file) << "SelectedLanguages=Tamil,Sora\n";
    ASSERT_TRUE(keyboard.reload());
    EXPECT_EQ(keyboard.text(keyboard.exports().getEnabledLanguages), u"Tamil,Sora");
    // This asks the library rather than the binding, so the reload must have passed the selected
    // language on to it.
    EXPECT_EQ(keyboard.text(keyboard.exports().getLanguage), u"Tamil");
    // The folder outlives this test, and a later load would read the file.
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace talvorn::desktop
