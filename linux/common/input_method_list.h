// The input methods a desktop lists: one for each language of the keyboard,
// named "talvorn-" and the language, with its ISO 639 code, the syllable drawn
// on its icon and the icon's installed path.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "install_layout.h"
#include "language_codes.h"
#include "plugin_binding.h"

namespace talvorn::desktop {

// "talvorn-" and the language in lower case, spaces as hyphens: talvorn-marathi-modi.
std::string engineName(std::u16string_view language);

// The names of a ","-joined list, as getLanguages gives them.
std::vector<std::u16string> splitLanguageList(std::u16string_view list);

// The language an input method name stands for, among these; empty if none.
std::u16string languageOfEngine(std::string_view name,
                                const std::vector<std::u16string>& languages);

struct EngineRow {
    std::u16string language;
    std::string code;    // ISO 639
    std::string symbol;  // the syllable on the language's icon, UTF-8
    std::filesystem::path icon;
};

// Every language of the loaded keyboard, in its order, with the icons where
// `layout` has them; the symbol is read from the language's table in
// `tablesFolder` (its "icon" line). False, with the reason in `error`, when a
// language has no code or no symbol.
bool listEngines(PluginKeyboard& keyboard, const std::filesystem::path& tablesFolder,
                 const InstallLayout& layout, std::vector<EngineRow>& rows, std::string& error);

}  // namespace talvorn::desktop
