/*
 * Runs the hidden dialog that receives tray icon clicks, posted commands and language change
 * notices, and turns them into calls on the application object, which calls back through the
 * MainWindowPlatform overrides. The order is construct, attach, create: WM_INITDIALOG arrives
 * inside CreateDialogParamW and already uses app_. The static dialogProc finds the object through
 * gMainWindow, so one instance at a time gets the messages. Menu choices and posted commands meet
 * in runCommand. The menu runs a message loop of its own, so handle can be entered again while
 * showMenu waits; menuOpen_ and exitAfterMenu_ cover that case.
 */
#include "main_window_windows.h"

#include <shellapi.h>

#include <algorithm>
#include <string>

#include "foreground_watch_windows.h"
#include "hook_watchdog_windows.h"
#include "host_windows_windows.h"
#include "menu_commands.h"
#include "program_texts.h"
#include "resource.h"
#include "settings_location.h"
#include "tray_menu_windows.h"

namespace talvorn {

namespace {

constexpr UINT kTrayCallbackMessage = WM_USER + 2;
constexpr UINT kLanguageChangedMessage = WM_APP + 2;
constexpr DWORD kBalloonTimeoutMs = 10000;
// The structure up to guidItem: the layout every Windows since 2000 accepts.
constexpr DWORD kNotifyIconDataSize = NOTIFYICONDATAW_V2_SIZE;
// The first operand lets 32-bit builds pass, where handles are narrower and the size differs.
static_assert(sizeof(void*) != 8 || kNotifyIconDataSize == 952);

HWND gActiveDialog = nullptr;
// create passes no pointer along with the dialog, so dialogProc reaches the object only through
// this.
Win32MainWindow* gMainWindow = nullptr;

// wchar_t is a 16-bit unit on Windows like char16_t: only the pointer type changes, and the text
// must outlive the result.
const wchar_t* wide(const char16_t* text) {
    return reinterpret_cast<const wchar_t*>(text);
}
const wchar_t* wide(const std::u16string& text) {
    return wide(text.c_str());
}

// Cuts what does not fit and always ends with a zero: for the 128 units of szTip, a 200-unit text
// gives count 127 and the zero goes to index 127.
template <std::size_t N>
void copyText(wchar_t (&target)[N], std::u16string_view text) {
    const std::size_t count = std::min(text.size(), N - 1);
    std::copy_n(text.begin(), count, target);
    target[count] = 0;
}

DWORD toNotifyMessage(TrayIconAction action) {
    switch (action) {
        case TrayIconAction::Add:
            return NIM_ADD;
        case TrayIconAction::Modify:
            return NIM_MODIFY;
        case TrayIconAction::Delete:
            break;
    }
    return NIM_DELETE;
}

}  // namespace

HWND activeDialog() {
    return gActiveDialog;
}
void setActiveDialog(HWND dialog) {
    gActiveDialog = dialog;
}

Win32MainWindow::Win32MainWindow(HINSTANCE instance, Win32HookPlatform& hookPlatform)
    : instance_(instance), hookPlatform_(hookPlatform) {
    gMainWindow = this;
}

// destroy runs while gMainWindow is still set, so messages sent by DestroyWindow still reach
// handle. The comparison at the end keeps a newer object registered.
Win32MainWindow::~Win32MainWindow() {
    destroy();
    setOnScreenKeyboardHook(nullptr);
    if (trayIcon_ != nullptr) DestroyIcon(trayIcon_);
    if (gMainWindow == this) gMainWindow = nullptr;
}

void Win32MainWindow::attach(TalvornIMEDlg& app, KeyboardHook& hook) {
    app_ = &app;
    hook_ = &hook;
    setOnScreenKeyboardHook(&hook);
}

bool Win32MainWindow::create() {
    if (app_ == nullptr || hook_ == nullptr) return false;
    HWND dialog =
        CreateDialogParamW(instance_, MAKEINTRESOURCEW(IDD_ABOUT), nullptr, dialogProc, 0);
    if (dialog == nullptr) return false;
    // dialog_ is still null during startUp, and the tray icon needs it as its window; so
    // mainDialogCreated waits until here, and is skipped if startUp left the program not running.
    dialog_ = dialog;
    if (app_->running()) app_->mainDialogCreated();
    return true;
}

// removeHook comes first because it stops the watchdog with the command window that the next step
// clears.
void Win32MainWindow::destroy() {
    removeHook();
    hookPlatform_.setCommandWindow(nullptr);
    if (dialog_ != nullptr) DestroyWindow(dialog_);
    dialog_ = nullptr;
}

void Win32MainWindow::showNoKeyboardMessage() {
    MessageBoxW(nullptr, wide(kNoKeyboardMessage), wide(kProgramName), MB_ICONERROR);
}

void Win32MainWindow::showSaveFailure(const std::u16string& text) {
    if (!claimSaveFailureReport()) return;  // the plug-in has told the user already
    MessageBoxW(nullptr, wide(text), wide(kProgramName), MB_ICONWARNING | MB_SETFOREGROUND);
}

void Win32MainWindow::postQuit() {
    PostQuitMessage(0);
}

// Starts the watchdog and the foreground watch only once the hooks are in. The watchdog gets the
// command window, which WM_INITDIALOG sets before startUp.
void Win32MainWindow::installHook() {
    if (hook_ == nullptr || !installInputHooks(instance_, *hook_)) return;
    startHookWatchdog(hookPlatform_.commandWindow());
    if (app_ != nullptr) startForegroundWatch(*app_, hookPlatform_);
}

void Win32MainWindow::removeHook() {
    stopForegroundWatch();
    stopHookWatchdog(hookPlatform_.commandWindow());
    removeInputHooks();
}

void Win32MainWindow::postLanguageChanged() {
    PostMessageW(hookPlatform_.commandWindow(), kLanguageChangedMessage, 0, 0);
}

void Win32MainWindow::openKeyboardHelp() {
    if (app_ != nullptr) showKeyboardWindow(*app_, instance_);
}

void Win32MainWindow::currentKeyboardChanged() {
    if (app_ != nullptr) keyboardChanged(*app_);
}

// Loaded without LR_SHARED, so the caller owns the icon and must destroy it; null when loading
// fails.
HICON Win32MainWindow::loadIcon(const IconSource& source) const {
    HMODULE module = source.module != nullptr ? static_cast<HMODULE>(source.module) : instance_;
    const auto id = static_cast<WORD>(source.resourceId & 0xFFFF);
    // The notification area shows small icons: 16 pixels at 100 %, 32 at 200 %. The icon
    // files hold images from 16 to 48 pixels, so the system picks an exact or near size.
    return static_cast<HICON>(LoadImageW(module, MAKEINTRESOURCEW(id), IMAGE_ICON,
                                         GetSystemMetrics(SM_CXSMICON),
                                         GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR));
}

bool Win32MainWindow::updateTrayIcon(TrayIconAction action, const TrayIconData& data) {
    NOTIFYICONDATAW notify{};
    notify.cbSize = kNotifyIconDataSize;
    notify.hWnd = dialog_;
    notify.uID = IDI_TRAY;
    notify.uCallbackMessage = kTrayCallbackMessage;
    notify.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    HICON icon = action == TrayIconAction::Delete ? nullptr : loadIcon(data.icon);
    notify.hIcon = icon;
    copyText(notify.szTip, data.tip);
    if (data.withBalloon) {
        notify.uFlags |= NIF_INFO;
        LoadStringW(instance_, IDS_BALLOON_TITLE, notify.szInfoTitle,
                    ARRAYSIZE(notify.szInfoTitle));
        LoadStringW(instance_, IDS_BALLOON_TEXT, notify.szInfo, ARRAYSIZE(notify.szInfo));
        notify.uTimeout = kBalloonTimeoutMs;
        notify.dwInfoFlags = 0;
    }
    const bool done = Shell_NotifyIconW(toNotifyMessage(action), &notify) != FALSE;
    // The shell keeps its own copy of the icon: keep the one shown, release the others.
    HICON unused = done ? trayIcon_ : icon;
    // Add with icon A keeps A; a Modify with B that succeeds keeps B and destroys A, one that
    // fails destroys B; a Delete that succeeds destroys the kept icon and leaves null.
    if (done) trayIcon_ = icon;
    if (unused != nullptr) DestroyIcon(unused);
    return done;
}

INT_PTR CALLBACK Win32MainWindow::dialogProc(HWND dialog, UINT message, WPARAM wParam,
                                             LPARAM lParam) {
    if (gMainWindow == nullptr) return FALSE;
    try {
        return gMainWindow->handle(dialog, message, wParam, lParam);
    } catch (...) {
        // Nothing may unwind into the system's code: the program ends instead.
        PostQuitMessage(1);
        return FALSE;
    }
}

INT_PTR Win32MainWindow::handle(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG:
            // Shortcut commands posted by the hook need the window from now on.
            hookPlatform_.setCommandWindow(dialog);
            app_->startUp();
            return TRUE;
        case WM_ACTIVATE:
            // A window losing activation hears of it before the one gaining it, so clearing here
            // does not wipe out an entry made by the next dialog.
            setActiveDialog(LOWORD(wParam) != WA_INACTIVE ? dialog : nullptr);
            return FALSE;
        case WM_CLOSE:
            // Only hidden: the tray icon and the posted commands still need this window.
            ShowWindow(dialog, SW_HIDE);
            return TRUE;
        // wParam is zero when the session goes on after all.
        case WM_ENDSESSION:
            // Sent at log-off, and by the installer and uninstaller
            // (ENDSESSION_CLOSEAPP): the settings are saved before the
            // process goes.
            if (wParam) runCommand(HostCommand::ExitProgram);
            return TRUE;
        case WM_COMMAND:
            if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) ShowWindow(dialog, SW_HIDE);
            return TRUE;
        case kTrayCallbackMessage:
            if (lParam != WM_LBUTTONDOWN && lParam != WM_RBUTTONDOWN) return FALSE;
            showMenu();
            return TRUE;
        case kHostCommandMessage:
            if (const auto command = hostCommandOf(static_cast<int64_t>(wParam))) {
                runCommand(*command);
            }
            return TRUE;
        case kLanguageChangedMessage:
            app_->showCurrentLanguage();
            return TRUE;
        default:
            return handleWatchdogMessage(dialog, message, wParam) ? TRUE : FALSE;
    }
}

void Win32MainWindow::runCommand(HostCommand command) {
    // A command posted just before the program began to exit is dropped.
    if (!app_->running()) return;
    switch (command) {
        case HostCommand::ShowAbout:
            showAbout();
            break;
        case HostCommand::ShowMenu:
            showMenu();
            break;
        case HostCommand::ExitProgram:
            // The menu's own loop would not end on the quit message: close it first.
            if (menuOpen_) {
                // EndMenu makes TrackPopupMenu return in showMenu, further up the call stack,
                // which sees this flag and calls exitProgram there.
                exitAfterMenu_ = true;
                EndMenu();
                break;
            }
            app_->exitProgram();
            break;
        case HostCommand::ShowHelp:
            showHelp(*app_);
            break;
        case HostCommand::ShowKeyboard:
            showKeyboardWindow(*app_, instance_);
            break;
        case HostCommand::ShowSettings:
            showSettingsDialog(*app_, instance_);
            break;
        case HostCommand::ShowCannotTypeNotice:
            showCannotTypeNotice();
            break;
    }
}

// Modifies the icon already added under the same window and uID; with NIF_INFO alone its picture,
// tip and callback stay as they are.
void Win32MainWindow::showCannotTypeNotice() {
    NOTIFYICONDATAW notify{};
    notify.cbSize = kNotifyIconDataSize;
    notify.hWnd = dialog_;
    notify.uID = IDI_TRAY;
    notify.uFlags = NIF_INFO;
    copyText(notify.szInfoTitle, kProgramName);
    copyText(notify.szInfo, kCannotTypeNotice);
    notify.uTimeout = kBalloonTimeoutMs;
    notify.dwInfoFlags = NIIF_WARNING;
    Shell_NotifyIconW(NIM_MODIFY, &notify);
}

void Win32MainWindow::showMenu() {
    if (menuOpen_ || dialog_ == nullptr || !app_->running()) return;  // one menu at a time
    HWND previousForeground = GetForegroundWindow();
    int command = 0;
    {
        Win32TrayMenu menu(instance_);
        if (!menu.loaded()) return;
        menuOpen_ = true;
        app_->prepareMenu(menu);
        POINT cursor{};
        GetCursorPos(&cursor);
        // A popup owned by a window that is not in the foreground would stay open when the user
        // clicks elsewhere.
        SetForegroundWindow(dialog_);
        // TPM_RETURNCMD gives the chosen id as the result instead of sending WM_COMMAND; it is 0
        // when the menu is dismissed.
        command = static_cast<int>(TrackPopupMenu(menu.popup(), TPM_NONOTIFY | TPM_RETURNCMD,
                                                  cursor.x, cursor.y, 0, dialog_, nullptr));
        // Lets the menu close properly when the user clicks elsewhere next time.
        PostMessageW(dialog_, WM_NULL, 0, 0);
        menuOpen_ = false;
    }
    if (exitAfterMenu_) {  // the exit shortcut was pressed while the menu was open
        exitAfterMenu_ = false;
        app_->exitProgram();
        return;
    }
    // The program may have ended while the menu's loop ran.
    if (!app_->running()) return;
    // Focus returns to the former window only when no command follows, as a command may open a
    // window that must stay in front.
    if (const auto chosen = app_->menuCommand(command)) {
        runCommand(*chosen);
    } else if (previousForeground != nullptr) {
        SetForegroundWindow(previousForeground);
    }
}

// Asks for the texts at each showing, so a keyboard changed since the last time appears.
void Win32MainWindow::showAbout() {
    ShowWindow(dialog_, SW_SHOW);
    const AboutText text = app_->aboutText();
    SetDlgItemTextW(dialog_, IDC_ABOUT_KEYBOARD, wide(text.keyboardLine));
    SetDlgItemTextW(dialog_, IDC_ABOUT_DESCRIPTION, wide(text.description));
}

}  // namespace talvorn
