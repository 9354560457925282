// The ISO 639 code of each language the keyboard types, as desktops expect
// to find it in the input method list.
#pragma once

#include <string_view>

namespace talvorn::desktop {

// Null for a language the table does not know.
const char* languageCode(std::u16string_view language);

}  // namespace talvorn::desktop
