// The plug-in counts what it deletes in UTF-16 units; most clients count
// characters (a Modi or Sora Sompeng letter is one character, two units).
#pragma once

#include <string>
#include <string_view>

namespace talvorn::desktop {

// How many characters at the end of `text` make up its last `units` units.
// A surrogate pair that the count would cut counts whole; units beyond the
// start of `text` are not counted, so that nothing is deleted that is not
// known to be there.
int charactersInLastUnits(std::u16string_view text, int units);

// How many UTF-16 units those characters take: `units`, or one more where the
// count would cut a surrogate pair.
int unitsOfLastUnits(std::u16string_view text, int units);

// Removes those characters from the end of `text`.
void dropLastUnits(std::u16string& text, int units);

}  // namespace talvorn::desktop
