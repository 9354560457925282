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
// The folder the settings file lives in: beside the program unless that cannot be written.
std::filesystem::path settingsFolder();

}  // namespace talvorn
