// The program's own windows besides the main dialog: the settings dialog (140 with the host
// page 141 and every keyboard's page), the keyboard help window (139) and the detailed help.
// All of them run on the main thread. Each window registers itself as the active dialog while
// it is active, so the main message loop serves its keyboard navigation.
#pragma once

#include <windows.h>

#include "keyboard_hook.h"
#include "talvorn_ime_dlg.h"

namespace talvorn {

// Opens the settings dialog; does nothing while it is open.
void showSettingsDialog(TalvornIMEDlg& app, HINSTANCE instance);
// Opens the keyboard help window with the current keyboard's picture; does nothing (and does
// not bring it forward) while it is open.
void showKeyboardWindow(TalvornIMEDlg& app, HINSTANCE instance);
// The hook through which the keyboard window's keys type; none (the default) leaves the keys
// without effect.
void setOnScreenKeyboardHook(KeyboardHook* hook);
// An open keyboard help window shows the picture of the current keyboard and language.
void keyboardChanged(TalvornIMEDlg& app);
// Opens the help file of the current (or else the last or first plug-in) keyboard with the
// system's help viewer.
void showHelp(TalvornIMEDlg& app);
// At exit, before the keyboards are released: ends the settings dialog and its pages and the
// keyboard help window, and releases the picture.
void closeHostWindows();

// The two halves of closeHostWindows.
void closeSettingsDialog();
void closeKeyboardWindow();

}  // namespace talvorn
