// Units the keyboard deletes, as characters the client deletes.
#include "text_units.h"

#include <gtest/gtest.h>

namespace talvorn::desktop {
namespace {

// Both functions must agree on each row: one gives the number of characters to delete, the other
// the text that remains.
TEST(TextUnits, SurrogatePairsCountAsOneCharacterAndAreNeverCut) {
    struct Case {
        const char* name;
        std::u16string text;
        // Counted in UTF-16 units. Half a pair takes the whole letter, so 1 unit of a Modi letter
        // is 1 character, and 3 units reach through it into the letter before, making 2. Units
        // beyond the start of the text are ignored.
        int units;
        int characters;
        std::u16string left;
    };
    // clang-format off
    const Case cases[] = {
        {"nothing to delete",        u"कि",              0, 0, u"कि"},
        {"one BMP character",        u"कि",              1, 1, u"क"},
        {"a Modi letter",            u"क\U0001160E",     2, 1, u"क"},
        {"half a Modi letter",       u"क\U0001160E",     1, 1, u"क"},
        {"a Modi letter and more",   u"क\U0001160E",     3, 2, u""},
        {"two Sora letters",         u"\U000110D0\U000110D1", 4, 2, u""},
        {"more than the text holds", u"क",               5, 1, u""},
        {"an empty text",            u"",                2, 0, u""},
        {"a lone low surrogate",     u"क\xDC00",         1, 1, u"क"},
    };
    // clang-format on
    for (const Case& c : cases) {
        EXPECT_EQ(charactersInLastUnits(c.text, c.units), c.characters) << c.name;
        // A copy, because dropLastUnits shortens its argument in place.
        std::u16string text = c.text;
        dropLastUnits(text, c.units);
        EXPECT_EQ(text, c.left) << c.name;
    }
}

}  // namespace
}  // namespace talvorn::desktop
