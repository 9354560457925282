// The ISO 639 code of each language the keyboard types, as desktops expect
// to find it in the input method list.
#pragma once

#include <string>
#include <string_view>

namespace talvorn::desktop {

// Null for a language the table does not know.
const char* languageCode(std::u16string_view language);

// The language in lower case with spaces as hyphens: marathi-modi. Engine
// names, table files and the help pages' sections are named by it.
std::string languageSlug(std::u16string_view language);

}  // namespace talvorn::desktop
