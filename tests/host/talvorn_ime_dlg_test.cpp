// The application object: start-up restore, switching and toggling languages, the tray menu's
// items and the saving at exit, with the real TalvornIndic library in a program folder.
#include "talvorn_ime_dlg.h"

#include <gtest/gtest.h>

#include "counting_loader.h"
#include "host_fakes.h"
#include "menu_commands.h"
#include "program_texts.h"
#include "temp_folder.h"

namespace talvorn {
namespace {

using testing::CountingLoader;
using testing::FakeMainWindowPlatform;
using testing::RecordingTrayMenu;
using testing::ScriptedKeyboard;
using testing::TempFolder;
using Calls = std::vector<std::string>;

// Tests first fill the folder with withPlugin and withSettings and then call start, because
// start-up reads what is there. The members are destroyed in reverse order, so the application
// goes before the loader, the platform and the folder it was built with.
class AppTest : public ::testing::Test {
  protected:
    void withPlugin() {
        std::filesystem::copy_file(TALVORN_PLUGIN_PATH, folder.file("TalvornIndic.so"));
    }
    void withSettings(std::string_view lines) { folder.write("talvornimeconfig.ini", lines); }
    // Creates the application and runs its start-up in one step. The reference stays valid until
    // the fixture ends or start is called again, as the fixture owns the object.
    TalvornIMEDlg& start() {
        app = std::make_unique<TalvornIMEDlg>(platform, loader, folder.path());
        app->startUp();
        return *app;
    }
    int32_t idOf(const char16_t* keyboard, const char16_t* language) const {
        return app->menuTable().findId(keyboard, language);
    }
    std::u16string currentChoice() const {
        Keyboard& current = app->keyboards().currentKeyboard();
        return current.getKBName() + u"/" + current.getLanguage();
    }

    TempFolder folder;
    FakeMainWindowPlatform platform;
    CountingLoader loader;
    std::unique_ptr<TalvornIMEDlg> app;
};

// With no library in the folder, start-up asks to quit and installs no hook. The later calls must
// cope with that half-started state: creating the dialog adds no tray icon, and exiting posts one
// more quit without removing a hook or saving.
TEST_F(AppTest, WithoutAKeyboardLibraryItShowsTheMessageAndQuits) {
    withSettings("HideKeyboard=1\r\n");
    TalvornIMEDlg& dlg = start();
    EXPECT_FALSE(dlg.running());
    EXPECT_EQ(platform.calls, (Calls{"noKeyboardMessage", "postQuit"}));
    dlg.mainDialogCreated();
    dlg.exitProgram();
    EXPECT_EQ(platform.calls, (Calls{"noKeyboardMessage", "postQuit", "postQuit"}));
    EXPECT_EQ(folder.read("talvornimeconfig.ini"), "HideKeyboard=1\r\n");  // not saved
}

// With nothing saved, English is both the current and the last choice, so both ids are 5000. The
// 25 languages take the ids 5000 to 5024, which makes 5025 the next free one.
TEST_F(AppTest, FirstStartSelectsEnglishAndShowsIt) {
    withPlugin();
    TalvornIMEDlg& dlg = start();
    EXPECT_TRUE(dlg.running());
    EXPECT_EQ(currentChoice(), u"TalvornIME/English");
    EXPECT_EQ(dlg.currentId(), 5000);
    EXPECT_EQ(dlg.lastId(), 5000);
    EXPECT_EQ(dlg.nextId(), 5025);
    EXPECT_EQ(platform.calls, (Calls{"installHook", "openKeyboardHelp", "currentKeyboardChanged"}));

    // Start-up itself made no tray call. The icon is added once the main dialog exists, and this
    // first time it comes with a balloon.
    dlg.mainDialogCreated();
    ASSERT_EQ(platform.trayUpdates.size(), 1u);
    EXPECT_EQ(platform.trayUpdates[0].first, TrayIconAction::Add);
    EXPECT_TRUE(platform.trayUpdates[0].second.withBalloon);
    EXPECT_EQ(platform.trayUpdates[0].second.tip,
              u"TalvornIME\nSelected Keyboard: TalvornIME\nSelected Language: English");
    EXPECT_EQ(platform.trayUpdates[0].second.icon.resourceId, 138);
}

TEST_F(AppTest, StartUpRestoresTheSavedLastAndCurrentChoice) {
    withPlugin();
    withSettings(
        "CurrentSelectedKeyboard=Talvorn Indic\r\nCurrentSelectedLanguage=Tamil\r\n"
        "LastSelectedKeyboard=TalvornIME\r\nLastSelectedLanguage=English\r\nHideKeyboard=1\r\n");
    TalvornIMEDlg& dlg = start();
    EXPECT_EQ(currentChoice(), u"Talvorn Indic/Tamil");
    EXPECT_EQ(dlg.keyboards().lastKeyboard().getKBName(), u"TalvornIME");
    EXPECT_EQ(dlg.currentId(), idOf(u"Talvorn Indic", u"Tamil"));
    EXPECT_EQ(dlg.lastId(), 5000);
    // HideKeyboard=1 is why openKeyboardHelp is missing here, unlike on a first start. Restoring
    // the choice also posts no language change.
    EXPECT_EQ(platform.calls, (Calls{"installHook", "currentKeyboardChanged"}));
    EXPECT_EQ(dlg.trayTip(),
              u"TalvornIME\nSelected Keyboard: Talvorn Indic\nSelected Language: Tamil");
}

// Follows the pair of choices through the switches. Choosing Hindi makes English (5000) the last
// one, the first toggle swaps them, and the second swaps them back, so the ids end as they were
// after the choice.
TEST_F(AppTest, ChoosingThenTogglingTwiceComesBackToTheChoice) {
    withPlugin();
    TalvornIMEDlg& dlg = start();
    const int32_t hindi = idOf(u"Talvorn Indic", u"Hindi");
    dlg.selectById(hindi);
    EXPECT_EQ(currentChoice(), u"Talvorn Indic/Hindi");
    EXPECT_EQ(dlg.settings().CurrentSelectedKeyboard, u"Talvorn Indic");
    EXPECT_EQ(dlg.settings().CurrentSelectedLanguage, u"Hindi");
    EXPECT_EQ(dlg.settings().LastSelectedLanguage, u"English");
    EXPECT_EQ(dlg.lastId(), 5000);
    // The switch itself touches neither tray nor picture: it may run inside the hook.
    EXPECT_EQ(platform.calls.back(), "postLanguageChanged");
    EXPECT_TRUE(platform.trayUpdates.empty());
    dlg.showCurrentLanguage();
    // The keyboard picture is refreshed first and the tray icon after it, so the picture's call is
    // the last but one.
    EXPECT_EQ(platform.calls.end()[-2], "currentKeyboardChanged");
    ASSERT_EQ(platform.trayUpdates.size(), 1u);
    EXPECT_EQ(platform.trayUpdates.back().first, TrayIconAction::Modify);
    EXPECT_FALSE(platform.trayUpdates.back().second.withBalloon);
    EXPECT_NE(platform.trayUpdates.back().second.tip.find(u"Hindi"), std::u16string::npos);

    dlg.toggleLanguage();
    EXPECT_EQ(currentChoice(), u"TalvornIME/English");
    dlg.toggleLanguage();
    EXPECT_EQ(currentChoice(), u"Talvorn Indic/Hindi");
    EXPECT_EQ(dlg.currentId(), hindi);
    EXPECT_EQ(dlg.lastId(), 5000);
}

// Tries the id already current, 0, 4999 just below the first id, and the next free id just above
// the last one. If choosing Hindi again counted as a switch, Hindi would also become the last
// choice and the toggle could no longer return to English.
TEST_F(AppTest, ChoosingTheCurrentLanguageOrNoLanguageChangesNothing) {
    withPlugin();
    TalvornIMEDlg& dlg = start();
    dlg.selectById(idOf(u"Talvorn Indic", u"Hindi"));
    const std::size_t calls = platform.calls.size();
    for (int32_t id : {idOf(u"Talvorn Indic", u"Hindi"), 0, 4999, dlg.nextId()}) {
        dlg.selectById(id);
    }
    EXPECT_EQ(platform.calls.size(), calls);
    EXPECT_EQ(dlg.settings().LastSelectedLanguage, u"English");
    EXPECT_EQ(currentChoice(), u"Talvorn Indic/Hindi");
}

TEST_F(AppTest, MenuShowsCurrentCheckedAndTheToggleTextBesideTheLast) {
    withPlugin();
    TalvornIMEDlg& dlg = start();
    RecordingTrayMenu fresh;
    dlg.prepareMenu(fresh);
    // Current and last are the same language here, so its one entry carries both the check mark
    // and the toggle key. It must be set once, not once for each role.
    EXPECT_EQ(fresh.set[5000], (std::vector<std::pair<std::u16string, MenuItemState>>{
                                   {u"English\tF9", MenuItemState::Checked}}));

    const int32_t tamil = idOf(u"Talvorn Indic", u"Tamil");
    // Now the two roles part: Tamil gets the check mark without a key, and English keeps F9
    // without the check mark.
    dlg.selectById(tamil);
    RecordingTrayMenu menu;
    dlg.prepareMenu(menu);
    EXPECT_EQ(menu.items.size(), 25u);  // the 24 enabled languages and English, flat
    EXPECT_EQ(menu.items.back().text, u"English");
    EXPECT_EQ(menu.set[5000].at(0),
              std::make_pair(std::u16string(u"English\tF9"), MenuItemState::Enabled));
    EXPECT_EQ(menu.set[tamil].at(0),
              std::make_pair(std::u16string(u"Tamil"), MenuItemState::Checked));
    // Uses at() so that an entry which was never set throws, where operator[] would quietly add an
    // empty one.
    const auto label = [&](int32_t id) { return menu.set.at(id).at(0); };
    EXPECT_EQ(label(32805),
              std::make_pair(std::u16string(u"Show Keyboard\tCtrl+F9"), MenuItemState::Enabled));
    EXPECT_EQ(label(32807).first, u"Settings\tCtrl+F7");
    EXPECT_EQ(label(32795).first, u"Help\tCtrl+F8");
    EXPECT_EQ(label(32812),
              std::make_pair(std::u16string(u"Show Menu\tCtrl+F6"), MenuItemState::Grayed));
    EXPECT_EQ(label(32794).first, u"Exit\tCtrl+Q");
    // The id 32793 maps to ShowAbout, but preparing the menu leaves that entry alone, as it shows
    // no shortcut or state.
    EXPECT_EQ(menu.set.count(32793), 0u);
}

TEST_F(AppTest, MenuCommandsMapToTheirActions) {
    withPlugin();
    TalvornIMEDlg& dlg = start();
    EXPECT_EQ(dlg.menuCommand(32793), HostCommand::ShowAbout);
    EXPECT_EQ(dlg.menuCommand(32795), HostCommand::ShowHelp);
    EXPECT_EQ(dlg.menuCommand(32805), HostCommand::ShowKeyboard);
    EXPECT_EQ(dlg.menuCommand(32807), HostCommand::ShowSettings);
    EXPECT_EQ(dlg.menuCommand(32794), HostCommand::ExitProgram);
    // The grayed Show Menu entry, nothing chosen and a language give the focus back.
    EXPECT_EQ(dlg.menuCommand(32812), std::nullopt);
    EXPECT_EQ(dlg.menuCommand(0), std::nullopt);
    // A language id is handled inside menuCommand: the switch happens there, and the caller gets
    // no command to carry out.
    EXPECT_EQ(dlg.menuCommand(idOf(u"Talvorn Indic", u"Bengali")), std::nullopt);
    EXPECT_EQ(currentChoice(), u"Talvorn Indic/Bengali");
}

TEST(HostCommands, PostedValuesOutsideTheCommandsAreNone) {
    // 32792 is one below ShowAbout's 32793. The last value has 0x8019, which is 32793, in its
    // lower 32 bits, so it would pass for ShowAbout if the value were narrowed before the check.
    for (const int64_t value : {0LL, 1LL, 5000LL, 32792LL, 0x1'0000'8019LL})
        EXPECT_EQ(hostCommandOf(value), std::nullopt) << value;
    EXPECT_EQ(hostCommandOf(commandId(HostCommand::ShowMenu)), HostCommand::ShowMenu);
}

TEST_F(AppTest, ExitSavesOnceAndAlwaysQuits) {
    withPlugin();
    TalvornIMEDlg& dlg = start();
    dlg.selectById(idOf(u"Talvorn Indic", u"Hindi"));
    // Drops the calls from start-up and the choice, so that what follows is the exit alone.
    platform.calls.clear();
    dlg.exitProgram();
    EXPECT_EQ(platform.calls, (Calls{"removeHook", "updateTrayIcon", "postQuit"}));
    EXPECT_EQ(platform.trayUpdates.back().first, TrayIconAction::Delete);
    const std::string saved = folder.read("talvornimeconfig.ini");
    const std::string choices =
        "CurrentSelectedKeyboard=Talvorn Indic\r\nCurrentSelectedLanguage=Hindi\r\n"
        "LastSelectedKeyboard=TalvornIME\r\nLastSelectedLanguage=English\r\n";
    // Compares just the start of the file, because other settings follow the four choices.
    EXPECT_EQ(saved.substr(0, choices.size()), choices);
    // A second exit finds the hook and the icon already gone and does nothing but post the quit
    // again.
    dlg.exitProgram();
    EXPECT_EQ(platform.calls, (Calls{"removeHook", "updateTrayIcon", "postQuit", "postQuit"}));
}

// The fourth constructor argument separates the settings from the program folder, which still
// supplies the keyboard library.
TEST_F(AppTest, SettingsComeFromTheSettingsFolderAndAFailedSaveIsReportedOnce) {
    withPlugin();
    TempFolder settingsFolder;
    settingsFolder.write(
        "talvornimeconfig.ini",
        "CurrentSelectedKeyboard=Talvorn Indic\r\nCurrentSelectedLanguage=Tamil\r\n");
    app = std::make_unique<TalvornIMEDlg>(platform, loader, folder.path(), settingsFolder.path());
    app->startUp();
    EXPECT_EQ(currentChoice(), u"Talvorn Indic/Tamil");

    // The folder vanishes: no save can succeed any more.
    const std::filesystem::path file = settingsFolder.file("talvornimeconfig.ini");
    std::filesystem::remove_all(settingsFolder.path());
    // Two saves fail here, this one and the one inside exitProgram, yet a single message is
    // expected. It must name the file, and the save must not fall back to the program folder.
    app->reportSave(app->settings().save());
    app->exitProgram();
    ASSERT_EQ(platform.saveFailures.size(), 1u);
    EXPECT_NE(platform.saveFailures[0].find(file.u16string()), std::u16string::npos);
    EXPECT_FALSE(std::filesystem::exists(folder.file("talvornimeconfig.ini")));
}

// The saved current keyboard no longer exists, so the restored last choice, Tamil, stays in use
// while the current id is 0.
TEST_F(AppTest, AVanishedSavedKeyboardLeavesTheToggleWorking) {
    withPlugin();
    withSettings(
        "CurrentSelectedKeyboard=Removed Keyboard\r\nCurrentSelectedLanguage=Hindi\r\n"
        "LastSelectedKeyboard=Talvorn Indic\r\nLastSelectedLanguage=Tamil\r\n");
    TalvornIMEDlg& dlg = start();
    EXPECT_EQ(currentChoice(), u"Talvorn Indic/Tamil");
    EXPECT_EQ(dlg.currentId(), 0);
    RecordingTrayMenu menu;
    dlg.prepareMenu(menu);
    EXPECT_EQ(menu.set.count(0), 0u);  // nothing is set for id 0

    dlg.selectById(idOf(u"Talvorn Indic", u"Hindi"));
    // The last id must come from the keyboard really in use. Had the 0 been carried over as the
    // last id, the toggle would have no language to return to.
    EXPECT_EQ(dlg.lastId(), idOf(u"Talvorn Indic", u"Tamil"));
    dlg.toggleLanguage();
    EXPECT_EQ(currentChoice(), u"Talvorn Indic/Tamil");
}

TEST_F(AppTest, AboutDescribesTheFirstKeyboardWithAVersion) {
    withPlugin();
    TalvornIMEDlg& dlg = start();
    ASSERT_NE(dlg.aboutKeyboard(), nullptr);
    const AboutText about = dlg.aboutText();
    // The first 20 characters are the name, the version and the space after it. The rest of the
    // line is left unchecked.
    EXPECT_EQ(about.keyboardLine.substr(0, 20), u"Talvorn Indic 4.0.2 ");
    EXPECT_FALSE(about.description.empty());
    EXPECT_EQ(dlg.systemVersion(), u"01030206");
}

TEST_F(AppTest, ALongTrayTipIsCut) {
    withSettings("CurrentSelectedKeyboard=" + std::string(200, 'k') + "\r\n");
    // Built by hand instead of with start(), because the keyboard must be added between
    // construction and start-up. Its 200-letter name matches the saved one, so start-up selects it
    // and the tip grows past the limit.
    TalvornIMEDlg dlg(platform, loader, folder.path());
    dlg.keyboards().addKeyboard(std::make_unique<ScriptedKeyboard>(std::u16string(200, u'k')));
    dlg.startUp();
    EXPECT_EQ(dlg.trayTip().size(), kTrayTipMax);
}

// Both kinds of slash count as separators, the last one is kept, and a bare file name gives an
// empty folder. Comparing native() checks the exact text, so a lost trailing separator would show.
TEST(ProgramFolder, IsThePathUpToItsLastSeparator) {
    EXPECT_EQ(programFolder("/opt/talvorn/TalvornIME").native(), "/opt/talvorn/");
    EXPECT_EQ(programFolder("C:\\Talvorn\\TalvornIME.exe").native(), "C:\\Talvorn\\");
    EXPECT_EQ(programFolder("TalvornIME.exe").native(), "");
}

}  // namespace
}  // namespace talvorn
