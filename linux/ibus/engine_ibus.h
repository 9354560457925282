// The IBus engine class: one object per input context, typing the language
// its engine name stands for through the one keyboard library of the process.
#pragma once

#include <ibus.h>

#include <filesystem>
#include <string>
#include <vector>

#include "install_layout.h"
#include "plugin_binding.h"

namespace talvorn::desktop {

// What every engine object of the process shares.
struct EngineServices {
    PluginKeyboard keyboard;
    InstallLayout layout;
    std::vector<std::u16string> languages;
    std::filesystem::path settingsFile;
};

// Set once before the first engine object is created.
void setEngineServices(EngineServices* services);

GType talvornEngineType();

}  // namespace talvorn::desktop
