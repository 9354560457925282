// What the application object needs from the platform: message boxes, the hook, the tray
// icon, the keyboard help window and the message loop. The Win32 layer implements it.
#pragma once

#include <string>

#include "keyboard.h"

namespace talvorn {

enum class TrayIconAction { Add, Modify, Delete };  // NIM_ADD, NIM_MODIFY, NIM_DELETE

struct TrayIconData {
    IconSource icon;           // the current keyboard's icon
    std::u16string tip;        // at most 127 characters
    bool withBalloon = false;  // balloon: strings 106 (title) and 105 (text), 10000 ms
};

class MainWindowPlatform {
  public:
    virtual ~MainWindowPlatform() = default;

    // MessageBoxW(no owner, kNoKeyboardMessage, "TalvornIME", MB_ICONERROR).
    virtual void showNoKeyboardMessage() = 0;
    // PostQuitMessage(0).
    virtual void postQuit() = 0;
    virtual void installHook() = 0;
    virtual void removeHook() = 0;
    // Opens the keyboard help window (start-up, when HideKeyboard is off).
    virtual void openKeyboardHelp() = 0;
    // The current keyboard or language changed: an open help window shows the new picture.
    virtual void currentKeyboardChanged() = 0;
    // Asks the main window to show the new language (tray icon and tip, keyboard picture)
    // once the message loop runs again: a switch by the toggle key happens inside the hook.
    virtual void postLanguageChanged() = 0;
    virtual bool updateTrayIcon(TrayIconAction action, const TrayIconData& data) = 0;
    // A warning message box: the settings could not be saved.
    virtual void showSaveFailure(const std::u16string& text) = 0;
};

}  // namespace talvorn
