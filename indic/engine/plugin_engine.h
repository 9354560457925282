// The library's one engine, created when the library is loaded.
#pragma once

#include "indic_engine.h"

namespace talvorn {

// Null before the library is attached and after it is detached.
CIndicEngine* pluginEngine();
void createPluginEngine();
void destroyPluginEngine();

// The settings file the engine reads (plugin_entry_windows.cpp,
// xdg_settings_location_linux.cpp).
std::filesystem::path pluginSettingsFile();

}  // namespace talvorn
