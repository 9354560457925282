#include "text_units.h"

namespace talvorn::desktop {

namespace {

bool isLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}
bool isHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

// The whole characters at the end of text that cover at least `units` units,
// or all of text when it is shorter.
struct Span {
    int characters = 0;
    size_t unitsInText = 0;
};

Span lastUnits(std::u16string_view text, int units) {
    Span span;
    size_t end = text.size();
    int remaining = units;
    while (remaining > 0 && end > 0) {
        size_t width =
            end >= 2 && isLowSurrogate(text[end - 1]) && isHighSurrogate(text[end - 2]) ? 2 : 1;
        end -= width;
        remaining -= int(width);
        ++span.characters;
    }
    span.unitsInText = text.size() - end;
    return span;
}

}  // namespace

int charactersInLastUnits(std::u16string_view text, int units) {
    return lastUnits(text, units).characters;
}

int unitsOfLastUnits(std::u16string_view text, int units) {
    return int(lastUnits(text, units).unitsInText);
}

void dropLastUnits(std::u16string& text, int units) {
    text.resize(text.size() - lastUnits(text, units).unitsInText);
}

}  // namespace talvorn::desktop
