// The help page of one help name: how to type each language that shares it,
// with its tables of keys and examples typed through the engine.
#pragma once

#include <string>
#include <vector>

#include "language_sheet.h"

namespace talvorn::assets {

// The sheets share one help name; the first names the page.
std::string languagePage(const std::vector<const LanguageSheet*>& sheets);

// The page's title language: "Marathi" for the page of Marathi and Marathi Modi.
std::string pageLanguage(const LanguageSheet& sheet);

// The section of a language within its page: "marathi-modi" for Marathi Modi.
std::string anchorOf(const LanguageSheet& sheet);

}  // namespace talvorn::assets
