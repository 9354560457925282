// The plug-in's settings page window (dialog 131), a child of the host's settings dialog.
#pragma once

#include <windows.h>

namespace talvorn {

INT_PTR CALLBACK settingsPageProcedure(HWND page, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace talvorn
