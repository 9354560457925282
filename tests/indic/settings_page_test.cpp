// The plug-in's settings page as values: filling it from the settings, confirming it.
#include "settings_page.h"

#include <gtest/gtest.h>

#include <fstream>

#include "typing.h"

namespace talvorn::testing {
namespace {

namespace fs = std::filesystem;

// Exercises the settings page without a window: settingsPageValues turns an engine's settings into
// checkbox and list values, and applySettingsPage puts them back into the engine and saves the
// file. Tests may change a value in between, then look at the engine, the saved bytes or the
// returned success flag. Each test has its own file, named after it and removed in TearDown.
class SettingsPage : public ::testing::Test {
  protected:
    fs::path path = fs::temp_directory_path() /
                    (std::string("talvornindic-page-") +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".ini");
    void TearDown() override { fs::remove(path); }

    std::unique_ptr<CIndicEngine> engineReading(const std::string& contents) {
        std::ofstream(path, std::ios::binary) << contents;
        return std::make_unique<CIndicEngine>(path);
    }
    std::string fileContents() {
        std::ifstream file(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    }
};

TEST_F(SettingsPage, WithoutAFileEveryLanguageIsTickedAndEveryRuleIsAnusvar) {
    CIndicEngine engine(path);
    SettingsPageValues values = settingsPageValues(engine);
    for (bool checked : values.languageChecked) EXPECT_TRUE(checked);
    EXPECT_FALSE(values.digitInEnglish || values.outputFullLetter || values.backspaceEnabled ||
                 values.outputNormalized);
    // Rule values are list positions: 0 is Anusvar, 1 is Panchamakshar.
    EXPECT_EQ(values.hindiRule + values.kannadaRule + values.kashmiriRule, 0);
}

TEST_F(SettingsPage, BoxNamesAgreeWithTheRegistryIds) {
    CIndicEngine engine(path);
    for (size_t box = 0; box < kLanguageBoxNames.size(); ++box)
        EXPECT_EQ(engine.iconIdOf(kLanguageBoxNames[box]), kFirstLanguageBox + int(box));
}

TEST_F(SettingsPage, ConfirmingUnchangedStoresTheLanguagesInBoxOrderOnce) {
    // The list has another order, an unknown name, an empty item and a duplicate; ticks can hold
    // none of these, so saving gives Hindi,Tamil. Neither rule is an exact name, yet both select
    // position 1 and are saved as plain Panchamakshar, without the trailing space.
    auto engine = engineReading(
        "SelectedLanguages=Tamil,Hindi,Klingon,,Tamil\r\nHindiTypingRule=Panchamakshar \r\n"
        "KashmiriTypingRule=fast\r\n");
    SettingsPageValues values = settingsPageValues(*engine);
    EXPECT_EQ(values.hindiRule, 1);
    EXPECT_EQ(values.kashmiriRule, 1);
    applySettingsPage(*engine, values);
    EXPECT_EQ(fileContents(),
              "SelectedLanguages=Hindi,Tamil\r\nDigitInEnglish=0\r\nOutputFullLetter="
              "0\r\nBackspaceEnabled=0\r\n"
              "HindiTypingRule=Panchamakshar\r\nKannadaTypingRule=Anusvar\r\nKashmiriTypingRule="
              "Panchamakshar\r\n"
              "OutputNormalized=0\r\n");
}

TEST_F(SettingsPage, ConfirmingRebuildsTheCurrentLanguageWithTheNewSettings) {
    auto engine = engineReading("");
    engine->switchLanguage(u"Kannada");
    SettingsPageValues values = settingsPageValues(*engine);
    values.outputFullLetter = true;
    values.languageChecked.fill(false);
    applySettingsPage(*engine, values);
    EXPECT_EQ(engine->SelectedLanguages, u"");
    EXPECT_EQ(engine->currentLanguage()->name, u"Kannada");
    // With full letters, k comes out as U+0C95 alone, without a virama. This shows that the new
    // setting reached the current language's rules, although its box is unticked.
    EXPECT_EQ(engine->processKey('k', false, false).text, u"\u0C95");
}

TEST_F(SettingsPage, NoSelectionInARuleBoxCountsAsPanchamakshar) {
    auto engine = engineReading("");
    SettingsPageValues values = settingsPageValues(*engine);
    // Kannada starts at Anusvar here, so the switch to Panchamakshar comes from this -1 alone.
    values.kannadaRule = -1;
    applySettingsPage(*engine, values);
    EXPECT_EQ(engine->KannadaTypingRule, u"Panchamakshar");
}

TEST_F(SettingsPage, AFileThatCannotBeWrittenIsReportedAndTheValuesStayInForce) {
    auto engine = engineReading("");
    EXPECT_TRUE(applySettingsPage(*engine, settingsPageValues(*engine)));
    // The parent folder does not exist, so the file cannot be opened for writing.
    CIndicEngine unwritable(path.parent_path() / "no-such-folder" / "talvornindic.ini");
    SettingsPageValues values = settingsPageValues(unwritable);
    values.digitInEnglish = true;
    EXPECT_FALSE(applySettingsPage(unwritable, values));
    EXPECT_TRUE(unwritable.DigitInEnglish);
}

}  // namespace
}  // namespace talvorn::testing
