/*
 * Infers from a client's reports whether its cursor counts UTF-16 units or whole characters, and
 * cuts the text at the cursor accordingly. The two counts differ only where the text has surrogate
 * pairs, so other reports may leave the answer open.
 */
#include "surrounding_text.h"

#include <algorithm>

namespace talvorn::desktop {

namespace {

bool isHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool isLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// The units that the first `characters` characters of text take.
size_t unitsOfCharacters(const std::u16string& text, int characters) {
    size_t units = 0;
    for (int counted = 0; counted < characters && units < text.size(); ++counted)
        units += isHighSurrogate(text[units]) && units + 1 < text.size() &&
                         isLowSurrogate(text[units + 1])
                     ? 2
                     : 1;
    return units;
}

int charactersIn(const std::u16string& text) {
    return int(std::count_if(text.begin(), text.end(),
                             [](char16_t unit) { return !isLowSurrogate(unit); }));
}

}  // namespace

Counting countingShownBy(const SurroundingText& report, Counting known) {
    // Units is final, while Characters may still give way to Units on a later report.
    if (known == Counting::Units) return known;
    int characters = charactersIn(report.text);
    // Take "a" and one surrogate pair: 3 units, 2 characters. A cursor at 3 can only be counting
    // units; one at 2 would split the pair as units, so it is taken as characters at the end.
    if (std::max(report.cursor, report.anchor) > characters) return Counting::Units;
    if (report.cursor == characters && size_t(characters) < report.text.size())
        return Counting::Characters;
    return known;
}

std::u16string textBeforeCursor(const SurroundingText& report, Counting counting) {
    int cursor = std::max(report.cursor, 0);
    // Unknown is treated like Characters. Both ways stop at the end of the text when the cursor
    // lies beyond it.
    size_t units = counting == Counting::Units ? std::min(size_t(cursor), report.text.size())
                                               : unitsOfCharacters(report.text, cursor);
    // A cursor inside a pair stands before the whole character.
    if (units > 0 && units < report.text.size() && isLowSurrogate(report.text[units]) &&
        isHighSurrogate(report.text[units - 1]))
        --units;
    return report.text.substr(0, units);
}

}  // namespace talvorn::desktop
