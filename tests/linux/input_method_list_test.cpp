// The list of input methods every front end offers, from the real keyboard.
#include "input_method_list.h"

#include <gtest/gtest.h>

#include "private_config_home.h"

namespace talvorn::desktop {
namespace {

// Builds the list of input methods from the loaded keyboard library and the language tables, then
// checks chosen rows, and the error when the tables are absent. The fixture loads the library for
// each test, and a failed load skips the test body.
class InputMethodListTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(keyboard.load(TALVORN_PLUGIN_PATH)) << keyboard.error(); }
    PluginKeyboard keyboard;
    InstallLayout layout = installedLayout("/opt/talvorn");
};

TEST_F(InputMethodListTest, EveryLanguageWithItsCodeSymbolAndIcon) {
    std::vector<EngineRow> rows;
    std::string error;
    ASSERT_TRUE(listEngines(keyboard, TALVORN_TABLES, layout, rows, error)) << error;
    // Fatal, because the fixed indexes below reach up to 13.
    ASSERT_EQ(rows.size(), 24u);
    EXPECT_EQ(rows[0].language, u"Assamese");
    const EngineRow& hindi = rows[5];
    EXPECT_EQ(hindi.language, u"Hindi");
    EXPECT_EQ(hindi.code, "hi");
    EXPECT_EQ(hindi.symbol, "हि");
    // The number in both icon names checked is 1000 plus the row: 5 gives 1005, 13 gives 1013.
    EXPECT_EQ(hindi.icon, "/opt/talvorn/share/talvorn/icons/TalvornIndic-1005.ico");
    EXPECT_EQ(rows[13].language, u"Marathi Modi");
    EXPECT_EQ(rows[13].icon.filename(), "TalvornIndic-1013.ico");
    for (const EngineRow& row : rows) EXPECT_FALSE(row.symbol.empty()) << engineName(row.language);
}

TEST_F(InputMethodListTest, AMissingTableIsAnErrorNamingIt) {
    std::vector<EngineRow> rows;
    std::string error;
    EXPECT_FALSE(listEngines(keyboard, "/nonexistent/tables", layout, rows, error));
    // Assamese is the first row, so its table is the one reported.
    EXPECT_EQ(error, "no icon syllable in /nonexistent/tables/assamese.txt for Assamese");
}

}  // namespace
}  // namespace talvorn::desktop
