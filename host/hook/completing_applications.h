// Applications whose text box appends a selected completion after each typed character (the
// address bars of browsers): there the first Backspace of an edit would delete the
// completion instead of the letter.
#pragma once

#include <string_view>

namespace talvorn {

bool completesInline(std::u16string_view processName);

}  // namespace talvorn
