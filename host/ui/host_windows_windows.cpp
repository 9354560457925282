/*
 * Closes the settings dialog before the keyboard window, whose half also releases the picture.
 */
#include "host_windows_windows.h"

namespace talvorn {

void closeHostWindows() {
    closeSettingsDialog();
    closeKeyboardWindow();
}

}  // namespace talvorn
