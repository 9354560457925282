// The application object: owns the keyboards, the language menu table and the settings;
// restores the saved choice at start-up, switches and toggles languages, builds the tray
// menu and saves at exit. Window work is left to MainWindowPlatform.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "kb_menu.h"
#include "keyboard_hook.h"
#include "keyboard_manager.h"
#include "library.h"
#include "main_window_platform.h"
#include "menu_commands.h"
#include "program_language_memory.h"
#include "program_languages.h"
#include "settings_location.h"
#include "talvorn_ime_settings.h"
#include "tray_menu.h"

namespace talvorn {

struct AboutText {
    std::u16string keyboardLine;  // control 110: name, version, copyright
    std::u16string description;   // control 111
};

// The folder of a program file: the path cut after its last backslash (or slash), or the
// whole path when it has none.
std::filesystem::path programFolder(const std::filesystem::path& programFile);

class TalvornIMEDlg : public LanguageToggle {
  public:
    // Reads the settings from exeFolder/talvornimeconfig.ini.
    TalvornIMEDlg(MainWindowPlatform& platform, LibraryLoader& loader,
                  std::filesystem::path exeFolder);
    // Reads the settings from settingsFolder/talvornimeconfig.ini.
    TalvornIMEDlg(MainWindowPlatform& platform, LibraryLoader& loader,
                  std::filesystem::path exeFolder, const std::filesystem::path& settingsFolder);
    ~TalvornIMEDlg() override;

    // While the main dialog initialises: loads the keyboards, hands out the menu ids and
    // restores the saved last and current choice, installs the hook and opens the help
    // window. Without a keyboard library it shows the message, posts quit and returns false.
    bool startUp();
    // After the main dialog was created: adds the tray icon with its balloon.
    void mainDialogCreated();

    // Switches to the pair that owns a language id (menu choice or toggle).
    void selectById(int32_t id);
    // Back to the last selected language.
    void toggleLanguage() override;
    // After a switch, from the message loop: the tray icon and the keyboard picture follow.
    void showCurrentLanguage();
    // The program in front when the program starts keeps the language it starts with.
    void programAtStart(std::u16string_view program);
    // Another program came to the front (its file name; empty when unknown): with
    // RememberProgramLanguage on, its language comes back.
    void programCameToFront(std::u16string_view program);

    // Fills a freshly loaded tray menu: language entries, check marks, shortcut texts.
    void prepareMenu(TrayMenu& menu);
    // Runs a tray menu choice (0 when nothing was chosen) as far as it is not a window: a
    // language choice is made here. Gives the command the platform runs, or nothing, after
    // which the window that had the focus before the menu gets it back.
    std::optional<HostCommand> menuCommand(int32_t command);

    // Removes the hook and the tray icon and saves the settings (when running), then quits.
    void exitProgram();
    // Called with the result of every save: the first failure of the run is shown to the user,
    // with the file and what to do; later ones are not.
    void reportSave(bool saved);

    std::u16string trayTip() const;
    bool updateTrayIcon(TrayIconAction action, bool withBalloon);
    // The keyboard the About box describes: the first with a version among current, last and
    // first plug-in keyboard; null when there is none.
    Keyboard* aboutKeyboard() const;
    AboutText aboutText() const;
    // "0103" and every keyboard's system version, for the update check.
    std::u16string systemVersion() const;

    bool running() const { return running_; }
    int32_t nextId() const { return nextId_; }
    int32_t currentId() const { return currentId_; }
    int32_t lastId() const { return lastId_; }
    const std::filesystem::path& exeFolder() const { return exeFolder_; }
    KeyboardManager& keyboards() { return keyboards_; }
    TalvornIMESettings& settings() { return settings_; }
    const KBMenu& menuTable() const { return menuTable_; }
    const ProgramLanguages& programLanguages() const { return programs_; }

  private:
    bool isLanguageId(int32_t id) const { return id >= kFirstLanguageId && id < nextId_; }
    void markLanguages(TrayMenu& menu);
    void labelCommands(TrayMenu& menu);
    KeyboardLanguage currentChoice() const;

    MainWindowPlatform& platform_;
    std::filesystem::path exeFolder_;
    KBMenu menuTable_;
    TalvornIMESettings settings_;
    KeyboardManager keyboards_;
    ProgramLanguages programs_;
    ProgramLanguageMemory programMemory_{programs_};
    bool running_ = true;
    int32_t nextId_ = kFirstLanguageId;
    int32_t currentId_ = 0;
    int32_t lastId_ = 0;
    SaveFailureNotice saveFailure_;
};

}  // namespace talvorn
