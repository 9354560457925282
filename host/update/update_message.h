// What the message box may show of the service's answer: a huge or garbage body must not make
// a box taller than the screen (its OK button out of reach) or fill it with control codes.
#pragma once

#include <cstddef>
#include <string>

namespace talvorn {

inline constexpr std::size_t kUpdateMessageMaxCharacters = 2000;
inline constexpr std::size_t kUpdateMessageMaxLines = 20;
inline constexpr char16_t kUpdateMessageEllipsis = u'\u2026';

// The text without control characters other than line breaks and tabs, cut to its first 20
// lines and 2,000 characters (a surrogate pair counts as one and is never split), with an
// ellipsis where it was cut. CR LF, LF and a lone CR each end one line.
std::u16string limitUpdateMessage(std::u16string_view text);

}  // namespace talvorn
