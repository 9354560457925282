// Everything the asset generator derives from the engine without drawing:
// the language tables and the help sources, as files below dist-data/.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "help_pages.h"

namespace talvorn::assets {

constexpr const char* kTablesFolder = "tables";
constexpr const char* kHelpSourceFolder = "help-source";

// Names relative to dist-data/, e.g. "tables/hindi.txt", in a fixed order.
std::vector<GeneratedFile> deterministicFiles();

// Writes the files below distData, creating folders; false if one fails.
bool writeFiles(const std::filesystem::path& distData, const std::vector<GeneratedFile>& files);

// The names of the files whose committed copy below distData is missing or differs.
std::vector<std::string> staleFiles(const std::filesystem::path& distData,
                                    const std::vector<GeneratedFile>& files);

}  // namespace talvorn::assets
