// Follows the program in front (EVENT_SYSTEM_FOREGROUND, and a timer where that event does not
// come) for the application object, which gives each program its language. The program's own
// windows are not counted.
#pragma once

#include <windows.h>

#include "hook_platform_windows.h"
#include "talvorn_ime_dlg.h"

namespace talvorn {

// Tells the application the program in front now, then every change of it.
void startForegroundWatch(TalvornIMEDlg& app, Win32HookPlatform& platform);
void stopForegroundWatch();

}  // namespace talvorn
