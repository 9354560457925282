// The real TalvornIndic.so, driven through its 17 exports as the host drives it.
#pragma once

#include <cstdint>
#include <string>

#include "TalvornIndic.h"
#include "typing.h"

namespace talvorn::testing {

struct PluginExports {
#define TALVORN_EXPORT_FIELD(name, kind) decltype(&::name) name;
    TALVORN_INDIC_EXPORTS(TALVORN_EXPORT_FIELD)
#undef TALVORN_EXPORT_FIELD

    std::u16string text(void (*getter)(TalvornChar*)) const;
    EditResult type(uint32_t character, bool ctrl = false, bool alt = false) const;
};

// A freshly loaded copy of the plug-in whose settings file (in the process's
// own configuration folder) held these settings when it was loaded. Copies are cached per
// settings, so each combination is loaded once per test program.
const PluginExports& pluginWith(const Settings& settings = {});

// A copy loaded while the settings file beside the test program held exactly
// these bytes (or was absent when fileContents is null). Not cached.
const PluginExports& pluginWithSettingsFile(const char* fileContents);

// The screen after selecting the language and typing keys ("\b" is Backspace)
// through the plug-in's exports.
std::u16string typedThroughPlugin(const std::u16string& language, std::string_view keys,
                                  const Settings& settings = {});

}  // namespace talvorn::testing
