// The keyboard registry: discovery of the libraries in a folder, registration by name, and
// current and last keyboard.
#include "keyboard_manager.h"

#include <gtest/gtest.h>

#include "counting_loader.h"
#include "host_fakes.h"
#include "temp_folder.h"

namespace talvorn {
namespace {

using testing::CountingLoader;
using testing::fixturePath;
using testing::ScriptedKeyboard;
using testing::TempFolder;

// Construction alone registers the built-in keyboard and makes it both current and last, so both
// accessors have an object to return before anything is added. The comparisons are by address:
// findKeyboard must hand out the registered object, not an equal one.
TEST(KeyboardManager, StartsWithTheBuiltInKeyboardAsCurrentAndLast) {
    CountingLoader loader;
    KeyboardManager manager(loader);
    EXPECT_EQ(manager.keyboardCount(), 1u);
    EXPECT_EQ(manager.currentKeyboard().getKBName(), u"TalvornIME");
    EXPECT_EQ(&manager.lastKeyboard(), &manager.currentKeyboard());
    EXPECT_EQ(manager.firstPluginKeyboard(), nullptr);
    EXPECT_EQ(manager.findKeyboard(u"TalvornIME"), &manager.currentKeyboard());
}

// Five entries go into the folder and one survives. Incomplete.so, notes.so and folder.so have the
// right ending but yield no keyboard; Elsewhere.txt is a complete library that is passed over for
// its file name.
TEST(KeyboardManager, DiscoveryKeepsOnlyKeyboardLibrariesAndReleasesTheRest) {
    TempFolder folder;
    const auto copy = [&](const std::filesystem::path& from, const char* name) {
        std::filesystem::copy_file(from, folder.file(name));
    };
    copy(TALVORN_PLUGIN_PATH, "TalvornIndic.so");
    copy(fixturePath("fixture_lacks_export"), "Incomplete.so");
    copy(fixturePath("fixture_complete"), "Elsewhere.txt");  // not a library file name
    folder.write("notes.so", "not a library");
    std::filesystem::create_directory(folder.file("folder.so"));

    CountingLoader loader;
    KeyboardManager manager(loader);
    EXPECT_EQ(manager.discover(folder.path()), 1u);
    // A rejected library must not stay counted as loaded, so only the one behind the registered
    // keyboard remains.
    EXPECT_EQ(loader.loaded, 1);
    ASSERT_EQ(manager.keyboardCount(), 2u);
    Keyboard* indic = manager.findKeyboard(u"Talvorn Indic");
    ASSERT_NE(indic, nullptr);
    // Adding a keyboard also selects it, so the built-in one has moved to last without any call of
    // selectKeyboard.
    EXPECT_EQ(&manager.currentKeyboard(), indic);
    EXPECT_EQ(manager.lastKeyboard().getKBName(), u"TalvornIME");
    EXPECT_EQ(manager.firstPluginKeyboard(), indic);
    // Each added keyboard contributes its own group of four digits and the built-in one
    // contributes none; two added keyboards give two groups in NamesSortByCodeUnit.
    EXPECT_EQ(manager.systemVersions(), u"0206");
    EXPECT_EQ(manager.discover(folder.file("missing")), 0u);
}

// Both files hold the same library, so the clash lies in the keyboard's name and not in the file
// name.
TEST(KeyboardManager, ASecondKeyboardOfTheSameNameIsReleasedAndChangesNothing) {
    TempFolder folder;
    std::filesystem::copy_file(fixturePath("fixture_complete"), folder.file("first.so"));
    std::filesystem::copy_file(fixturePath("fixture_complete"), folder.file("second.so"));
    CountingLoader loader;
    KeyboardManager manager(loader);
    EXPECT_TRUE(manager.addKeyboard(folder.file("first.so")));
    Keyboard* first = &manager.currentKeyboard();
    // Moving back to the built-in keyboard first makes a wrong selection visible: a refused
    // duplicate must not become current.
    manager.selectKeyboard(u"TalvornIME", u"English");

    EXPECT_FALSE(manager.addKeyboard(folder.file("second.so")));
    EXPECT_EQ(loader.loaded, 1);
    EXPECT_EQ(manager.keyboardCount(), 2u);
    EXPECT_EQ(manager.currentKeyboard().getKBName(), u"TalvornIME");
    EXPECT_EQ(manager.findKeyboard(u"Fixture Keyboard"), first);
    EXPECT_FALSE(manager.addKeyboard(folder.file("third.so")));
}

TEST(KeyboardManager, SelectionMovesCurrentToLastAndSetsTheLanguage) {
    CountingLoader loader;
    KeyboardManager manager(loader);
    auto owned = std::make_unique<ScriptedKeyboard>(u"Talvorn Indic");
    // The reference is taken before the move. Moving the unique_ptr hands over ownership but
    // leaves the object at its address, so the calls it records can still be read.
    ScriptedKeyboard& indic = *owned;
    ASSERT_TRUE(manager.addKeyboard(std::move(owned)));
    Keyboard& english = *manager.findKeyboard(u"TalvornIME");

    manager.selectKeyboard(u"TalvornIME", u"English");
    EXPECT_EQ(&manager.currentKeyboard(), &english);
    EXPECT_EQ(&manager.lastKeyboard(), &indic);

    manager.selectKeyboard(u"Talvorn Indic", u"Tamil");
    // Selecting the current keyboard again still copies current to last. English was last after
    // the line before; now both are Talvorn Indic, and the new language is passed on as well.
    manager.selectKeyboard(u"Talvorn Indic", u"Hindi");  // the current one again
    EXPECT_EQ(&manager.currentKeyboard(), &indic);
    EXPECT_EQ(&manager.lastKeyboard(), &indic);
    EXPECT_EQ(indic.languageCalls, (std::vector<std::u16string>{u"Tamil", u"Hindi"}));

    manager.selectKeyboard(u"talvorn indic", u"Bengali");  // names are compared exactly
    EXPECT_EQ(&manager.lastKeyboard(), &indic);
    EXPECT_EQ(indic.languageCalls.size(), 2u);
}

// A space (0x20) sorts before I (0x49), which puts Talvorn Indic ahead of TalvornIME.
TEST(KeyboardManager, NamesSortByCodeUnit) {
    CountingLoader loader;
    KeyboardManager manager(loader);
    manager.addKeyboard(std::make_unique<ScriptedKeyboard>(u"Talvorn Indic"));
    manager.addKeyboard(std::make_unique<ScriptedKeyboard>(u"Alpha"));
    std::vector<std::u16string> names;
    for (const auto& [name, keyboard] : manager.keyboards()) names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::u16string>{u"Alpha", u"Talvorn Indic", u"TalvornIME"}));
    // Alpha sorts first but was added second, so the first plugin does not follow the order of the
    // names.
    EXPECT_EQ(manager.firstPluginKeyboard()->getKBName(), u"Talvorn Indic");
    EXPECT_EQ(manager.systemVersions(), u"02060206");
}

}  // namespace
}  // namespace talvorn
