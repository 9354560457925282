/*
 * Coordinates keyboards, menu ids, settings and per-program languages behind the tray icon. The
 * constructor reads the files, startUp then discovers keyboards and restores the saved choice, and
 * only after that do the selection and menu calls have ids to work with. Menu choices, the toggle
 * and program changes all pass through selectById, which updates the current and last pair
 * together and posts a message; showCurrentLanguage later refreshes the picture and the icon. The
 * running flag ends this work after a failed start or an exit.
 */
#include "talvorn_ime_dlg.h"

#include "program_texts.h"
#include "utf16_cut.h"

namespace talvorn {

namespace {

// In a menu text the tab character starts the right-hand column where shortcuts are shown.
std::u16string withShortcut(const char16_t* label, const ShortcutKey& key) {
    return std::u16string(label) + u"\t" + key.displayText();
}

}  // namespace

std::filesystem::path programFolder(const std::filesystem::path& programFile) {
    using Char = std::filesystem::path::value_type;
    // The closing zero ends the separator list for find_last_of, which takes it as a C string.
    constexpr Char separators[] = {Char('\\'), Char('/'), Char(0)};
    const auto& text = programFile.native();
    const auto last = text.find_last_of(separators);
    // Without a folder part the settings file is looked for in the working folder.
    if (last == std::filesystem::path::string_type::npos) return {};
    // The separator is kept: "C:\Apps\ime.exe" gives "C:\Apps\".
    return std::filesystem::path(text.substr(0, last + 1));
}

TalvornIMEDlg::TalvornIMEDlg(MainWindowPlatform& platform, LibraryLoader& loader,
                             std::filesystem::path exeFolder)
    : TalvornIMEDlg(platform, loader, exeFolder, exeFolder) {}

// The folder is taken by value, so moving it into exeFolder_ leaves settingsFolder intact even
// when the delegating constructor passes the same path for both.
TalvornIMEDlg::TalvornIMEDlg(MainWindowPlatform& platform, LibraryLoader& loader,
                             std::filesystem::path exeFolder,
                             const std::filesystem::path& settingsFolder)
    : platform_(platform),
      exeFolder_(std::move(exeFolder)),
      settings_(settingsFolder / kHostConfigFileName),
      keyboards_(loader),
      programs_(settingsFolder / kProgramLanguagesFileName) {
    settings_.load();
    programs_.load();
}

TalvornIMEDlg::~TalvornIMEDlg() = default;

bool TalvornIMEDlg::startUp() {
    keyboards_.discover(exeFolder_);
    nextId_ = menuTable_.build(keyboards_, nextId_);
    // build returns the next free id, so a single id handed out means that only one language entry
    // exists, which is treated as having no keyboard library.
    if (nextId_ == kFirstLanguageId + 1) {
        platform_.showNoKeyboardMessage();
        running_ = false;
        platform_.postQuit();
        return false;
    }
    // The last pair is selected before the current one so that the current pair is in force at the
    // end.
    keyboards_.selectKeyboard(settings_.LastSelectedKeyboard, settings_.LastSelectedLanguage);
    keyboards_.selectKeyboard(settings_.CurrentSelectedKeyboard, settings_.CurrentSelectedLanguage);
    platform_.installHook();
    if (!settings_.HideKeyboard) platform_.openKeyboardHelp();
    currentId_ =
        menuTable_.findId(settings_.CurrentSelectedKeyboard, settings_.CurrentSelectedLanguage);
    // Ids are looked up from the saved names, because ids are handed out anew by each build. A
    // result of 0 means the pair has no entry.
    lastId_ = menuTable_.findId(settings_.LastSelectedKeyboard, settings_.LastSelectedLanguage);
    platform_.currentKeyboardChanged();
    return true;
}

void TalvornIMEDlg::mainDialogCreated() {
    // After a failed startUp running_ is false, and no icon is added while the program quits.
    if (running_) updateTrayIcon(TrayIconAction::Add, true);
}

void TalvornIMEDlg::selectById(int32_t id) {
    if (!isLanguageId(id)) return;
    const LanguageChoice choice = menuTable_.findNames(id);
    Keyboard& current = keyboards_.currentKeyboard();
    std::u16string currentName = current.getKBName();
    std::u16string currentLanguage = current.getLanguage();
    // Choosing the current pair again changes nothing; otherwise it would become the last pair
    // too, and the toggle would have nowhere to return to.
    if (currentName == choice.keyboard && currentLanguage == choice.language) return;

    // The id of the pair that really was current, so that the toggle can return to it even
    // when the saved current pair named no keyboard.
    lastId_ = menuTable_.findId(currentName, currentLanguage);
    // The names are moved only after findId has used them. With A current and B chosen, A becomes
    // the last pair; toggleLanguage then selects A and makes B the last.
    settings_.LastSelectedKeyboard = std::move(currentName);
    settings_.LastSelectedLanguage = std::move(currentLanguage);

    keyboards_.selectKeyboard(choice.keyboard, choice.language);
    currentId_ = id;
    settings_.CurrentSelectedKeyboard = choice.keyboard;
    settings_.CurrentSelectedLanguage = choice.language;
    // The choice is passed on along with the option, so the per-program memory learns of menu
    // choices, toggles and its own restored languages alike.
    programMemory_.languageChosen({choice.keyboard, choice.language},
                                  settings_.RememberProgramLanguage);
    platform_.postLanguageChanged();
}

KeyboardLanguage TalvornIMEDlg::currentChoice() const {
    Keyboard& current = keyboards_.currentKeyboard();
    return {current.getKBName(), current.getLanguage()};
}

void TalvornIMEDlg::programAtStart(std::u16string_view program) {
    // The fixed false stands in for the option, and the result is ignored, so this call cannot
    // switch the language.
    programMemory_.programInFront(program, currentChoice(), false);
}

void TalvornIMEDlg::programCameToFront(std::u16string_view program) {
    if (!running_) return;
    const auto wanted =
        programMemory_.programInFront(program, currentChoice(), settings_.RememberProgramLanguage);
    // No stored wish leaves the current language as it is.
    if (!wanted) return;
    int32_t id = menuTable_.findId(wanted->keyboard, wanted->language);
    // A language that is gone (its library removed) gives the built-in English.
    if (id == 0) id = menuTable_.findId(kBuiltInKeyboardName, kBuiltInLanguage);
    selectById(id);
}

void TalvornIMEDlg::showCurrentLanguage() {
    if (!running_) return;
    platform_.currentKeyboardChanged();
    updateTrayIcon(TrayIconAction::Modify, false);
}

void TalvornIMEDlg::toggleLanguage() {
    selectById(lastId_);
}

// The items must be inserted first, because the two later steps address them by id.
void TalvornIMEDlg::prepareMenu(TrayMenu& menu) {
    menuTable_.insertItems(menu, keyboards_);
    markLanguages(menu);
    labelCommands(menu);
}

void TalvornIMEDlg::markLanguages(TrayMenu& menu) {
    const auto setItem = [&menu](int32_t id, const std::u16string& text, MenuItemState state) {
        // An id of 0 belongs to no menu entry, as when a saved language no longer exists.
        if (id != 0) menu.setItem(id, menuText(text), state);
    };
    const std::u16string lastText =
        settings_.LastSelectedLanguage + u"\t" + settings_.ToggleKey.displayText();
    // Current and last share one entry here. Returning early keeps its toggle shortcut, which the
    // second setItem below would overwrite with the bare language name.
    if (currentId_ == lastId_) {
        setItem(lastId_, lastText, MenuItemState::Checked);
        return;
    }
    setItem(lastId_, lastText, MenuItemState::Enabled);
    setItem(currentId_, keyboards_.currentKeyboard().getLanguage(), MenuItemState::Checked);
}

void TalvornIMEDlg::labelCommands(TrayMenu& menu) {
    const auto setItem = [&menu](int32_t id, const std::u16string& text, MenuItemState state) {
        menu.setItem(id, menuText(text), state);
    };
    setItem(commandId(HostCommand::ShowKeyboard),
            withShortcut(u"Show Keyboard", settings_.KeyboardKey), MenuItemState::Enabled);
    setItem(commandId(HostCommand::ShowSettings), withShortcut(u"Settings", settings_.SettingsKey),
            MenuItemState::Enabled);
    setItem(commandId(HostCommand::ShowHelp), withShortcut(u"Help", settings_.HelpKey),
            MenuItemState::Enabled);
    setItem(commandId(HostCommand::ShowMenu), withShortcut(u"Show Menu", settings_.MenuKey),
            MenuItemState::Grayed);
    setItem(commandId(HostCommand::ExitProgram), withShortcut(u"Exit", settings_.ExitKey),
            MenuItemState::Enabled);
}

// Ids that are neither a fixed command nor a language, and the grayed menu entry, fall through and
// give nothing.
std::optional<HostCommand> TalvornIMEDlg::menuCommand(int32_t command) {
    const std::optional<HostCommand> fixed = hostCommandOf(command);
    // The menu entry only shows its shortcut: it is grayed and cannot be chosen.
    if (fixed && *fixed != HostCommand::ShowMenu) return fixed;
    if (isLanguageId(command)) selectById(command);
    return std::nullopt;
}

void TalvornIMEDlg::exitProgram() {
    if (running_) {
        platform_.removeHook();
        updateTrayIcon(TrayIconAction::Delete, false);
        running_ = false;  // a second exit request neither unhooks nor saves again
        reportSave(settings_.save());
        if (settings_.RememberProgramLanguage) {
            // The language in force is recorded before saving, so the program in front at exit
            // keeps it.
            programMemory_.languageChosen(currentChoice(), true);
            programs_.save();
        }
    }
    // Quit is posted even when the program is no longer running, so a repeated request still ends
    // the message loop.
    platform_.postQuit();
}

void TalvornIMEDlg::reportSave(bool saved) {
    if (saveFailure_.shouldReport(saved))
        platform_.showSaveFailure(saveFailureMessage(kProgramName, settings_.path()));
}

std::u16string TalvornIMEDlg::trayTip() const {
    Keyboard& current = keyboards_.currentKeyboard();
    // The fixed parts take 50 characters, which leaves 77 for the two names together; longer names
    // are cut at the end of the tip.
    const std::u16string tip = std::u16string(kProgramName) + u"\nSelected Keyboard: " +
                               current.getKBName() + u"\nSelected Language: " +
                               current.getLanguage();
    return std::u16string(cutUtf16(tip, kTrayTipMax));
}

bool TalvornIMEDlg::updateTrayIcon(TrayIconAction action, bool withBalloon) {
    const TrayIconData data{keyboards_.currentKeyboard().getIcon(), trayTip(), withBalloon};
    return platform_.updateTrayIcon(action, data);
}

// Keyboards with an empty version are passed over for current and last, but the plug-in fallback
// is returned without that test.
Keyboard* TalvornIMEDlg::aboutKeyboard() const {
    Keyboard& current = keyboards_.currentKeyboard();
    if (!current.getKBVersion().empty()) return &current;
    Keyboard& last = keyboards_.lastKeyboard();
    if (!last.getKBVersion().empty()) return &last;
    return keyboards_.firstPluginKeyboard();
}

AboutText TalvornIMEDlg::aboutText() const {
    Keyboard* keyboard = aboutKeyboard();
    // Without a keyboard both lines of the About box stay empty.
    if (keyboard == nullptr) return {};
    return AboutText{keyboard->getKBName() + u" " + keyboard->getKBVersion() + u" (" +
                         keyboard->getKBCopyright() + u")",
                     keyboard->getKBDescription()};
}

std::u16string TalvornIMEDlg::systemVersion() const {
    return u"0103" + keyboards_.systemVersions();
}

}  // namespace talvorn
