// Tables of typed screens: a language, the keys typed into an empty text
// ("\b" is Backspace), the screen they must leave, and the settings. One
// fixture runs a table's rows; a failure names the language and the keys and
// shows both screens as code points.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "typing.h"

namespace talvorn::testing {

struct ScreenCase {
    std::string name;
    std::u16string language;
    std::string keys;
    std::u16string screen;
    Settings settings{};
};

// A row of a table that holds one language only.
struct ScreenRow {
    std::string name;
    std::string keys;
    std::u16string screen;
    Settings settings{};
};
std::vector<ScreenCase> inLanguage(const std::u16string& language,
                                   std::initializer_list<ScreenRow> rows);

// Keys as a C++ literal writes them: "\b" for Backspace, other control keys as \xNN.
std::string keysText(std::string_view keys);

void PrintTo(const ScreenCase& row, std::ostream* out);
std::string screenCaseName(const ::testing::TestParamInfo<ScreenCase>& info);

// Whether the keys typed leave the expected screen.
::testing::AssertionResult typesScreen(const ScreenCase& row, const std::u16string& typedScreen);

class ScreenTable : public ::testing::TestWithParam<ScreenCase> {
  protected:
    // Typed through the plug-in's exports, as the host types them.
    void expectTypedThroughPlugin() const;
    // Typed into an engine object directly.
    void expectTypedByEngine() const;
};

}  // namespace talvorn::testing
