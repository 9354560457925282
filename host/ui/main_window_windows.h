// The hidden main dialog 110 (also the About box) on Win32: the platform of the application
// object, the tray icon and its menu, and the commands that the hook posts.
#pragma once

#include <windows.h>

#include "hook_platform_windows.h"
#include "keyboard_hook.h"
#include "main_window_platform.h"
#include "talvorn_ime_dlg.h"

namespace talvorn {

// The dialog whose keyboard navigation the message loop serves (set on WM_ACTIVATE).
HWND activeDialog();
void setActiveDialog(HWND dialog);

class Win32MainWindow : public MainWindowPlatform {
  public:
    Win32MainWindow(HINSTANCE instance, Win32HookPlatform& hookPlatform);
    ~Win32MainWindow() override;
    Win32MainWindow(const Win32MainWindow&) = delete;
    Win32MainWindow& operator=(const Win32MainWindow&) = delete;

    // The application object and the hook must exist before the dialog is created.
    void attach(TalvornIMEDlg& app, KeyboardHook& hook);
    // Creates the hidden main dialog (start-up runs while it initialises) and, when the
    // program is running, adds the tray icon.
    bool create();
    // Removes a hook still installed and destroys the dialog.
    void destroy();

    void showNoKeyboardMessage() override;
    void postQuit() override;
    void installHook() override;
    void removeHook() override;
    void openKeyboardHelp() override;
    void currentKeyboardChanged() override;
    void postLanguageChanged() override;
    bool updateTrayIcon(TrayIconAction action, const TrayIconData& data) override;
    void showSaveFailure(const std::u16string& text) override;

  private:
    static INT_PTR CALLBACK dialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
    INT_PTR handle(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
    void runCommand(HostCommand command);
    // A balloon: an application refused the injected keys.
    void showCannotTypeNotice();
    void showMenu();
    void showAbout();
    HICON loadIcon(const IconSource& source) const;

    HINSTANCE instance_;
    Win32HookPlatform& hookPlatform_;
    TalvornIMEDlg* app_ = nullptr;
    KeyboardHook* hook_ = nullptr;
    HWND dialog_ = nullptr;
    HICON trayIcon_ = nullptr;
    bool menuOpen_ = false;
    bool exitAfterMenu_ = false;
};

}  // namespace talvorn
