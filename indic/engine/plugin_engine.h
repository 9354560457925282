// The library's one engine, created when the library is loaded.
#pragma once

#include "indic_engine.h"

namespace talvorn {

// Null before the library is attached and after it is detached.
CIndicEngine* pluginEngine();
void createPluginEngine();
void destroyPluginEngine();

// The folder of the running program.
std::filesystem::path executableFolder();
// The folder the settings file lives in: on Windows beside the program unless that cannot be
// written (plugin_entry_windows.cpp); on Linux beside the program when the file is there, else
// the user's configuration folder (plugin_entry_linux.cpp).
std::filesystem::path settingsFolder();

}  // namespace talvorn
