// UTF-8 and UTF-16 conversions for the command line.
#pragma once

#include <string>

namespace talvorn {

std::string toUtf8(std::u16string_view text);
std::u16string fromUtf8(std::string_view text);    // invalid bytes become U+FFFD
std::string codePoints(std::u16string_view text);  // "U+0939 U+093F"

}  // namespace talvorn
