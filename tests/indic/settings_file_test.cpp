// talvornindic.ini: reading what users and editors leave there, and writing it back.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "settings_lines.h"
#include "typing.h"

namespace talvorn::testing {
namespace {

namespace fs = std::filesystem;

// Runs the engine against a real ini file in the temp folder, checking what it takes from given
// bytes and which bytes it writes back. A test hands contents to engineReading, which stores them
// and builds an engine on that path; the test then looks at the engine's fields, or calls
// saveSettings and reads the result with fileContents. Both helpers work in binary, so line ends
// and byte-order marks pass through unchanged. TearDown removes the file.
class SettingsFile : public ::testing::Test {
  protected:
    fs::path path =
        fs::temp_directory_path() /
        ("talvornindic-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
         ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".ini");
    void TearDown() override { fs::remove(path); }

    std::unique_ptr<CIndicEngine> engineReading(const std::string& contents) {
        // The temporary stream closes at the end of this statement, so the bytes are written out
        // before the engine opens the file. A second call in one test replaces the earlier
        // contents.
        std::ofstream(path, std::ios::binary) << contents;
        return std::make_unique<CIndicEngine>(path);
    }
    std::string fileContents() {
        std::ifstream file(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    }
};

TEST_F(SettingsFile, MissingFileGivesTheDefaults) {
    CIndicEngine engine(path);
    EXPECT_EQ(engine.SelectedLanguages, kAllLanguages);
    EXPECT_FALSE(engine.DigitInEnglish || engine.OutputFullLetter || engine.BackspaceEnabled ||
                 engine.OutputNormalized);
    EXPECT_EQ(engine.HindiTypingRule, u"Anusvar");
    EXPECT_EQ(engine.KannadaTypingRule, u"Anusvar");
    EXPECT_EQ(engine.KashmiriTypingRule, u"Anusvar");
}

TEST_F(SettingsFile, BooleansAreTrueOnlyWhenTheValueStartsWithOne) {
    for (auto [value, expected] :
         {std::pair{"1", true}, {"10", true}, {"0", false}, {"", false}, {"yes", false}}) {
        auto engine = engineReading(std::string("DigitInEnglish=") + value + "\r\n");
        EXPECT_EQ(engine->DigitInEnglish, expected) << value;
    }
}

TEST_F(SettingsFile, KeysMatchWholeAndCaseSensitively) {
    // Three near misses: a leading space, the wrong case, and a byte-order mark on the third line,
    // where it counts as part of the key. The literal is split after \xBF because the letters Bac
    // would otherwise be read as more hex digits.
    auto engine = engineReading(
        " DigitInEnglish=1\ndigitinenglish=1\n\xEF\xBB\xBF"
        "BackspaceEnabled=1\n");
    EXPECT_FALSE(engine->DigitInEnglish);
    EXPECT_FALSE(engine->BackspaceEnabled);  // a byte-order mark makes the first key unknown
}

// Notepad saves a byte-order mark; only at the start of the file is it not part of a key.
TEST_F(SettingsFile, AByteOrderMarkBeforeTheFirstKeyIsSkipped) {
    auto engine = engineReading(
        "\xEF\xBB\xBF"
        "BackspaceEnabled=1\r\nDigitInEnglish=1\r\n");
    EXPECT_TRUE(engine->BackspaceEnabled);
    EXPECT_TRUE(engine->DigitInEnglish);
}

// A line of 200 MB would cost memory at every start and at every
// getEnabledLanguages; a line over 64 KiB is skipped and the others stay.
TEST_F(SettingsFile, LinesOverTheLimitAreSkippedWhole) {
    const std::string longList = "SelectedLanguages=" + std::string(kMaxSettingLineBytes, 'x');
    auto engine = engineReading("SelectedLanguages=Hindi\n" + longList + "\nBackspaceEnabled=1\n");
    EXPECT_EQ(engine->SelectedLanguages, u"Hindi");
    EXPECT_TRUE(engine->BackspaceEnabled);
    // The key with its equals sign is 16 bytes, so this line is exactly at the limit and must be
    // kept.
    const std::string longest = "HindiTypingRule=" + std::string(kMaxSettingLineBytes - 16, 'P');
    engine = engineReading(longest + "\n");
    EXPECT_EQ(engine->HindiTypingRule.size(), kMaxSettingLineBytes - 16);
}

// The limit counts a line's own bytes: a line ending in CR LF is kept or
// skipped exactly as the same line ending in LF, and the next line is read.
TEST_F(SettingsFile, TheLimitCountsALineWithoutItsLineEnd) {
    const std::string key = "HindiTypingRule=";
    const std::string atLimit = key + std::string(kMaxSettingLineBytes - key.size(), 'P');
    for (const std::string lineEnd : {"\n", "\r\n"}) {
        SCOPED_TRACE(lineEnd.size() == 1 ? "LF" : "CR LF");
        auto engine = engineReading(atLimit + lineEnd + "BackspaceEnabled=1" + lineEnd);
        EXPECT_EQ(engine->HindiTypingRule.size(), kMaxSettingLineBytes - key.size());
        EXPECT_TRUE(engine->BackspaceEnabled);
        // One more P puts the line a byte over the limit, so the rule stays at its default.
        engine = engineReading(atLimit + "P" + lineEnd + "BackspaceEnabled=1" + lineEnd);
        EXPECT_EQ(engine->HindiTypingRule, u"Anusvar");
        EXPECT_TRUE(engine->BackspaceEnabled);
    }
}

TEST_F(SettingsFile, ValuesKeepEverythingAfterTheFirstEquals) {
    auto engine = engineReading(
        "HindiTypingRule=Anusvar\nHindiTypingRule=Panchamakshar \r\nSelectedLanguages=Hindi=x\r\n"
        "KashmiriTypingRule=\n");
    // The last line for a key wins, and only its CR LF is removed, not the space before it.
    EXPECT_EQ(engine->HindiTypingRule, u"Panchamakshar ");
    EXPECT_EQ(engine->SelectedLanguages, u"Hindi=x");
    EXPECT_EQ(engine->KashmiriTypingRule, u"");
}

TEST_F(SettingsFile, GarbageNeverCrashesAndKeepsTheDefaults) {
    std::string garbage;
    // 7919 is odd, so 256 steps in a row yield every byte value once, line feeds and zero bytes
    // included.
    for (int i = 0; i < 20000; ++i) garbage.push_back(char((i * 7919) % 256));
    garbage += "\n" + std::string(100000, '=') + "\nOutputFullLetter=1";
    auto engine = engineReading(garbage);
    EXPECT_TRUE(engine->OutputFullLetter);
    EXPECT_EQ(engine->currentLanguage()->name, u"Hindi");
}

TEST_F(SettingsFile, SaveWritesExactlyTheEightLinesInOrder) {
    // Saving writes the file anew from the engine's fields, so the unknown key is gone afterwards.
    auto engine = engineReading("Unknown=1\nDigitInEnglish=1\n");
    engine->SelectedLanguages = u"Hindi,Tamil";
    engine->setTypingRule(u"Kannada", u"Panchamakshar");
    engine->setTypingRule(u"Tamil", u"Panchamakshar");  // no typing rule: ignored
    engine->saveSettings();
    EXPECT_EQ(fileContents(),
              "SelectedLanguages=Hindi,Tamil\r\nDigitInEnglish=1\r\nOutputFullLetter=0\r\n"
              "BackspaceEnabled=0\r\nHindiTypingRule=Anusvar\r\nKannadaTypingRule=Panchamakshar\r\n"
              "KashmiriTypingRule=Anusvar\r\nOutputNormalized=0\r\n");
}

TEST_F(SettingsFile, Latin1ValuesRoundTrip) {
    auto engine = engineReading("SelectedLanguages=Hindi\xE9\n");
    EXPECT_EQ(engine->SelectedLanguages, u"Hindi\u00E9");
    engine->saveSettings();
    // U+00E9 goes back as the single byte E9, not as the two bytes C3 A9 of UTF-8.
    EXPECT_NE(fileContents().find("SelectedLanguages=Hindi\xE9\r\n"), std::string::npos);
}

TEST_F(SettingsFile, UnwritableFileIsSkippedSilently) {
    CIndicEngine engine(fs::path("/nonexistent-folder/talvornindic.ini"));
    engine.saveSettings();
    EXPECT_FALSE(fs::exists("/nonexistent-folder"));
}

}  // namespace
}  // namespace talvorn::testing
