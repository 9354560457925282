// The IBus component file: one input method per language, all served by one
// program.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace talvorn::desktop {

// "talvorn-" and the language in lower case, spaces as hyphens: talvorn-marathi-modi.
std::string engineName(std::u16string_view language);

struct EngineRow {
    std::u16string language;
    std::string code;    // ISO 639
    std::string symbol;  // the syllable on the language's icon, UTF-8
    std::filesystem::path icon;
};

struct ComponentInfo {
    std::filesystem::path program;  // the engine program, run with --ibus
    std::string version;
    std::string description;
    std::string copyright;
    std::string license;
    std::string homepage;
};

std::string componentXml(const ComponentInfo& info, const std::vector<EngineRow>& engines);

// The names of a ","-joined list, as getLanguages gives them.
std::vector<std::u16string> splitLanguageList(std::u16string_view list);

// The language an engine name stands for, among these; empty if none.
std::u16string languageOfEngine(std::string_view name,
                                const std::vector<std::u16string>& languages);

}  // namespace talvorn::desktop
