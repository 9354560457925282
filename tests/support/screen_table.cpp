/*
 * Turns tables of keys and expected screens into test parameters and checks what typing the keys
 * really gives. inLanguage adds the shared language to each row; the two ScreenTable checks then
 * run a case through the plug-in's exports or through typed, and both compare in typesScreen. A
 * mismatch shows code points beside the text, since different sequences can look alike.
 */
#include "screen_table.h"

#include <cstdio>

#include "plugin.h"
#include "utf.h"

namespace talvorn::testing {

std::vector<ScreenCase> inLanguage(const std::u16string& language,
                                   std::initializer_list<ScreenRow> rows) {
    std::vector<ScreenCase> cases;
    for (const ScreenRow& row : rows)
        cases.push_back(ScreenCase{row.name, language, row.keys, row.screen, row.settings});
    return cases;
}

std::string keysText(std::string_view keys) {
    std::string text;
    for (char key : keys) {
        // Handled before the general escape, which would show it as \x08.
        if (key == '\b') {
            text += "\\b";
        } else if (key == '\\' || key == '"') {
            text += '\\';
            text += key;
        } else if (key >= 32 && key <= 126) {
            text += key;
        } else {
            // Room for the four characters of an escape and its terminator. The cast to unsigned
            // char keeps a negative char such as 0xE0 at two digits instead of widening it to
            // FFFFFFE0.
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X",
                          unsigned(static_cast<unsigned char>(key)));
            text += escaped;
        }
    }
    return text;
}

void PrintTo(const ScreenCase& row, std::ostream* out) {
    *out << toUtf8(row.language) << " keys \"" << keysText(row.keys) << "\"";
}

std::string screenCaseName(const ::testing::TestParamInfo<ScreenCase>& info) {
    // GoogleTest makes this part of the test's name, so row names must be unique within a table
    // and hold only letters, digits and underscores.
    return info.param.name;
}

::testing::AssertionResult typesScreen(const ScreenCase& row, const std::u16string& typedScreen) {
    if (typedScreen == row.screen) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << toUtf8(row.language) << " keys \"" << keysText(row.keys) << "\"\n"
           << "  expected: " << codePoints(row.screen) << "  \"" << toUtf8(row.screen) << "\"\n"
           << "  typed:    " << codePoints(typedScreen) << "  \"" << toUtf8(typedScreen) << "\"";
}

void ScreenTable::expectTypedThroughPlugin() const {
    const ScreenCase& row = GetParam();
    EXPECT_TRUE(typesScreen(row, typedThroughPlugin(row.language, row.keys, row.settings)));
}

void ScreenTable::expectTypedByEngine() const {
    const ScreenCase& row = GetParam();
    EXPECT_TRUE(typesScreen(row, typed(row.language, row.keys, row.settings)));
}

}  // namespace talvorn::testing
