// Stands in for screen_table.cpp in a program that runs the typed-screen
// tables of tests/indic without typing them: every row is written as one JSON
// line to the file named by TALVORN_SCREEN_CASES, so that the WebAssembly
// build of the engine can be checked against exactly the same cases.
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "screen_table.h"
#include "utf.h"

namespace talvorn::testing {

namespace {

std::string jsonString(std::string_view utf8) {
    std::string out = "\"";
    for (char c : utf8) {
        auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 32) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04X", unsigned(byte));
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// The keys are bytes; each becomes the character of its code.
std::string jsonKeys(std::string_view keys) {
    std::u16string units;
    for (char key : keys) units += char16_t(static_cast<unsigned char>(key));
    return jsonString(toUtf8(units));
}

const char* flag(bool value) {
    return value ? "true" : "false";
}

void dump(const ScreenCase& row) {
    const char* path = std::getenv("TALVORN_SCREEN_CASES");
    ASSERT_NE(path, nullptr) << "TALVORN_SCREEN_CASES names the file the cases go to";
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const Settings& s = row.settings;
    std::ofstream out(path, std::ios::app);
    out << "{\"name\":" << jsonString(std::string(test->test_suite_name()) + "." + test->name())
        << ",\"language\":" << jsonString(toUtf8(row.language))
        << ",\"keys\":" << jsonKeys(row.keys) << ",\"screen\":" << jsonString(toUtf8(row.screen))
        << ",\"smartBackspace\":" << flag(s.smartBackspace)
        << ",\"fullLetters\":" << flag(s.fullLetters) << ",\"digitsLatin\":" << flag(s.digitsLatin)
        << ",\"normalized\":" << flag(s.normalized)
        << ",\"hindiRule\":" << jsonString(toUtf8(s.hindiRule))
        << ",\"kannadaRule\":" << jsonString(toUtf8(s.kannadaRule))
        << ",\"kashmiriRule\":" << jsonString(toUtf8(s.kashmiriRule)) << "}\n";
    ASSERT_TRUE(out.good()) << "cannot write " << path;
}

}  // namespace

std::vector<ScreenCase> inLanguage(const std::u16string& language,
                                   std::initializer_list<ScreenRow> rows) {
    std::vector<ScreenCase> cases;
    for (const ScreenRow& row : rows)
        cases.push_back(ScreenCase{row.name, language, row.keys, row.screen, row.settings});
    return cases;
}

std::string keysText(std::string_view keys) {
    return std::string(keys);
}

void PrintTo(const ScreenCase& row, std::ostream* out) {
    *out << toUtf8(row.language) << " keys \"" << row.keys << "\"";
}

std::string screenCaseName(const ::testing::TestParamInfo<ScreenCase>& info) {
    return info.param.name;
}

::testing::AssertionResult typesScreen(const ScreenCase&, const std::u16string&) {
    return ::testing::AssertionSuccess();
}

void ScreenTable::expectTypedThroughPlugin() const {
    dump(GetParam());
}

void ScreenTable::expectTypedByEngine() const {
    dump(GetParam());
}

}  // namespace talvorn::testing
