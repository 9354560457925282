// The compiled help's sources: one page for each help name the plug-in gives
// (Marathi and Marathi Modi share theirs), a start page, a style sheet and the
// project and contents files of the help compiler.
#pragma once

#include <string>
#include <vector>

#include "language_sheet.h"

namespace talvorn::assets {

constexpr const char* kHelpFileName = "TalvornIME-TalvornIndicHelp.chm";
constexpr const char* kHelpProjectName = "TalvornIndicHelp.hhp";
constexpr const char* kStartPageName = "index.html";

struct GeneratedFile {
    std::string name;
    std::string content;
};

// Every source of the help, in a fixed order. The pages show each language's
// keyboard picture, so the compiler also needs the pictures listed in the project.
std::vector<GeneratedFile> helpSources(const std::vector<LanguageSheet>& sheets);

}  // namespace talvorn::assets
