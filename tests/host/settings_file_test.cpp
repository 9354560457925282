// talvornimeconfig.ini: the fifteen lines (and the keyboard window's place once known),
// shortcut values, and files that are not what the writer wrote.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "config_text.h"
#include "talvorn_ime_settings.h"
#include "temp_folder.h"

namespace talvorn {
namespace {

using testing::TempFolder;

// A fixed time passed to the constructor, so the default check time does not depend on the clock.
constexpr int32_t kNow = 1700000000;

// The exact bytes of a file with default settings, in the order the writer uses. Only the check
// time varies. The keyboard window's place is missing because it has no default.
std::string defaultLines(int32_t checkedOn) {
    return "CurrentSelectedKeyboard=TalvornIME\r\n"
           "CurrentSelectedLanguage=English\r\n"
           "LastSelectedKeyboard=TalvornIME\r\n"
           "LastSelectedLanguage=English\r\n"
           "ToggleKey=00F9\r\n"
           "KeyboardKey=10F9\r\n"
           "HelpKey=10F8\r\n"
           "SettingsKey=10F7\r\n"
           "MenuKey=10F6\r\n"
           "ExitKey=10Q\r\n"
           "HideKeyboard=0\r\n"
           "BlockShortcutKey=0\r\n"
           "CheckForUpdate=1\r\n"
           "LastUpdateCheckedOn=" +
           std::to_string(checkedOn) +
           "\r\n"
           "RememberProgramLanguage=0\r\n";
}

// Reads from a string, so the file name is never opened. Fields that the text does not set keep
// the defaults the constructor gave them for kNow.
TalvornIMESettings loaded(std::string_view text) {
    TalvornIMESettings settings("unused.ini", kNow);
    std::istringstream in{std::string(text)};
    settings.loadFrom(in);
    return settings;
}

std::string saved(const TalvornIMESettings& settings) {
    std::ostringstream out;
    settings.saveTo(out);
    return out.str();
}

// Goes through set(), which stores letters in lower case, so key(true, false, 'Q', true) holds
// 'q'. Expected values built here therefore match what parsing gives.
ShortcutKey key(bool ctrl, bool alt, int32_t code, bool isChar) {
    ShortcutKey value;
    value.set(ctrl, alt, code, isChar);
    return value;
}

// Compares field by field, so a failure names the field that differs, which a single equals()
// would not.
void expectKey(const ShortcutKey& actual, const ShortcutKey& expected) {
    EXPECT_EQ(actual.ctrl, expected.ctrl);
    EXPECT_EQ(actual.alt, expected.alt);
    EXPECT_EQ(actual.key, expected.key);
    EXPECT_EQ(actual.isChar, expected.isChar);
}

TEST(SettingsFile, FirstStartWithoutFileSavesTheFifteenDefaultLines) {
    TempFolder folder;
    TalvornIMESettings settings(folder.file("talvornimeconfig.ini"), kNow);
    settings.load();
    ASSERT_TRUE(settings.save());
    // The default check time lies 604800 before the time given to the constructor: 1700000000 -
    // 604800 = 1699395200. Loading a file that is not there leaves this default alone.
    EXPECT_EQ(folder.read("talvornimeconfig.ini"), defaultLines(kNow - 604800));
}

TEST(SettingsFile, EveryFieldSurvivesSaveAndLoad) {
    TempFolder folder;
    TalvornIMESettings written(folder.file("talvornimeconfig.ini"), kNow);
    written.CurrentSelectedKeyboard = u"Talvorn Indic";
    written.CurrentSelectedLanguage = u"Marathi Modi";
    written.LastSelectedKeyboard = u"TalvornIME";
    written.LastSelectedLanguage = u"English";
    // The shortcuts, flags, check time and window place below all differ from their defaults, so
    // one that the writer or the reader dropped would come back changed.
    written.ToggleKey.set(false, true, 'z', true);
    written.KeyboardKey.set(true, true, 123, false);
    written.HelpKey.set(false, false, '7', true);
    written.SettingsKey.set(true, false, 112, false);
    written.MenuKey.set(true, true, ';', true);
    written.ExitKey.set(false, true, 'X', true);
    written.HideKeyboard = true;
    written.BlockShortcutKey = true;
    written.CheckForUpdate = false;
    written.LastUpdateCheckedOn = -12345;
    written.RememberProgramLanguage = true;
    written.KeyboardWindowPlace = WindowPlace{-1200, 40, 900, 420};
    ASSERT_TRUE(written.save());

    // Built with another time, so a matching check time can only have come from the file.
    TalvornIMESettings read(folder.file("talvornimeconfig.ini"), 0);
    read.load();
    EXPECT_EQ(saved(read), saved(written));
    EXPECT_EQ(read.CurrentSelectedLanguage, u"Marathi Modi");
    // Set as 'X' above, but kept and read back in lower case.
    expectKey(read.ExitKey, key(false, true, 'x', true));
    EXPECT_EQ(read.LastUpdateCheckedOn, -12345);
    EXPECT_TRUE(read.RememberProgramLanguage);
    EXPECT_EQ(read.KeyboardWindowPlace, (WindowPlace{-1200, 40, 900, 420}));
}

TEST(SettingsFile, TheKeyboardWindowPlaceIsTakenOnlyWhenAllFourLinesAreNumbers) {
    const std::string place =
        "KeyboardWindowLeft=-20\r\nKeyboardWindowTop=30\r\n"
        "KeyboardWindowWidth=700\r\nKeyboardWindowHeight=400\r\n";
    // A negative left edge is accepted; only the width and height have to be positive.
    EXPECT_EQ(loaded(place).KeyboardWindowPlace, (WindowPlace{-20, 30, 700, 400}));
    // Apart from the first, which lacks the height, each text is the valid place plus one later
    // line that spoils it. One bad number discards all four. The last case shows that a leading
    // space is refused here, although LastUpdateCheckedOn accepts one.
    const std::string broken[] = {
        "KeyboardWindowLeft=-20\r\nKeyboardWindowTop=30\r\nKeyboardWindowWidth=700\r\n",
        place + "KeyboardWindowTop=3x\r\n",         // the later line wins, and is no number
        place + "KeyboardWindowWidth=0\r\n",        // no size
        place + "KeyboardWindowHeight=-400\r\n",    // no size
        place + "KeyboardWindowLeft=99999999\r\n",  // no screen is that far away
        place + "KeyboardWindowLeft=\r\n",
        place + "KeyboardWindowLeft= 5\r\n",
    };
    for (const std::string& text : broken) {
        const auto settings = loaded(text);
        EXPECT_FALSE(settings.KeyboardWindowPlace) << text;
        // Without a place the window's lines are not written.
        EXPECT_EQ(saved(settings).find("KeyboardWindow"), std::string::npos);
    }
}

TEST(SettingsFile, UnwritableFileIsSkippedAndMissingFileGivesDefaults) {
    TempFolder folder;
    TalvornIMESettings settings(folder.file("no-such-folder") / "talvornimeconfig.ini", kNow);
    // The missing file is no error for load(). Only save() reports the folder that is not there,
    // and it does so by returning false.
    settings.load();
    EXPECT_EQ(settings.CurrentSelectedKeyboard, u"TalvornIME");
    EXPECT_FALSE(settings.save());
}

// One row of the table below. The name becomes part of the test's name, so it may hold only
// letters, digits and underscores.
struct ParseCase {
    const char* name;
    std::string_view value;
    ShortcutKey expected;
};

class ShortcutParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ShortcutParse, ReadsTheValue) {
    ShortcutKey shortcut = key(false, true, 119, false);  // Alt+F8, to see "unchanged"
    // A value either replaces the whole shortcut or, when shorter than three characters, leaves
    // all of it as it was.
    shortcut.parse(GetParam().value);
    expectKey(shortcut, GetParam().expected);
}

// The first two characters are Ctrl and Alt, on only for '1'; the rest is the key. An F followed
// by a number from 1 to 12 is a function key with code 111 + number, so F12 gives 123, and "F +3"
// gives 114 because a space and a sign may precede the number. Otherwise the first character alone
// counts, in lower case: F13, F0 and a bare F all give the letter f.
INSTANTIATE_TEST_SUITE_P(
    Values, ShortcutParse,
    ::testing::Values(
        ParseCase{"LowerLetter", "10q", key(true, false, 'q', true)},
        ParseCase{"CtrlAltF12", "11F12", key(true, true, 123, false)},
        ParseCase{"LowerF", "00f5", key(false, false, 116, false)},
        ParseCase{"F13IsLetterF", "10F13", key(true, false, 'f', true)},
        ParseCase{"BareFIsLetterF", "10F", key(true, false, 'f', true)},
        ParseCase{"F0IsLetterF", "01F0", key(false, true, 'f', true)},
        ParseCase{"HugeFNumber", "10F99999999999999999999", key(true, false, 'f', true)},
        ParseCase{"SpaceAndSignBeforeNumber", "00F +3", key(false, false, 114, false)},
        ParseCase{"Digit", "007", key(false, false, '7', true)},
        ParseCase{"TwoCharactersKeepTheShortcut", "10", key(false, true, 119, false)},
        ParseCase{"EmptyKeepsTheShortcut", "", key(false, true, 119, false)},
        ParseCase{"OtherFlagsAreFalse", "xyF2", key(false, false, 113, false)},
        ParseCase{"HighByte", "10\xE9", key(true, false, 0xE9, true)},
        ParseCase{"OnlyFirstCharacterCounts", "10QRS", key(true, false, 'q', true)}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(ShortcutText, FunctionKeysLettersAndModifiers) {
    EXPECT_EQ(key(true, false, 118, false).displayText(), u"Ctrl+F7");
    EXPECT_EQ(key(false, false, 120, false).displayText(), u"F9");
    EXPECT_EQ(key(true, true, 'q', true).displayText(), u"Ctrl+Alt+Q");
    EXPECT_EQ(key(false, false, 123, false).fileValue(), "00F12");
    EXPECT_EQ(key(true, false, 'Q', true).key, 'q');
    ShortcutKey cleared;
    cleared.clear();
    // A cleared shortcut is not the same as one holding character 0, which a file can produce.
    EXPECT_FALSE(cleared.equals(key(false, false, 0, true)));
    EXPECT_EQ(cleared.keyText(), u"");
}

struct FlagCase {
    const char* name;
    std::string_view line;
    bool expected;
};

class SettingsFlag : public ::testing::TestWithParam<FlagCase> {};

TEST_P(SettingsFlag, FirstCharacterOneIsTrue) {
    // The default is true, so the cases that expect false also prove that the line was read.
    EXPECT_EQ(loaded(GetParam().line).CheckForUpdate, GetParam().expected);
}

// Nothing is trimmed, so a space before the 1 makes the value false, while text after the 1 does
// no harm.
INSTANTIATE_TEST_SUITE_P(Values, SettingsFlag,
                         ::testing::Values(FlagCase{"One", "CheckForUpdate=1", true},
                                           FlagCase{"OneWithText", "CheckForUpdate=1abc", true},
                                           FlagCase{"Empty", "CheckForUpdate=", false},
                                           FlagCase{"Zero", "CheckForUpdate=0", false},
                                           FlagCase{"Word", "CheckForUpdate=true", false},
                                           FlagCase{"SpaceFirst", "CheckForUpdate= 1", false}),
                         [](const auto& row) { return std::string(row.param.name); });

struct TimeCase {
    const char* name;
    std::string_view value;
    int32_t expected;
};

class SettingsTime : public ::testing::TestWithParam<TimeCase> {};

TEST_P(SettingsTime, ReadsTheDigitsOrKeepsTheDefault) {
    const auto settings = loaded("LastUpdateCheckedOn=" + std::string(GetParam().value));
    EXPECT_EQ(settings.LastUpdateCheckedOn, GetParam().expected);
}

// The value a refused number leaves in place.
constexpr int32_t kDefaultTime = kNow - 604800;

// Reading stops at the first character that is no digit, so "1234abc" gives 1234. Numbers up to
// 4294967295 fit in 32 bits and keep their bit pattern, which makes that largest one -1. One more
// no longer fits and is refused, not cut down to 0.
INSTANTIATE_TEST_SUITE_P(
    Values, SettingsTime,
    ::testing::Values(TimeCase{"Plain", "1699999999", 1699999999},
                      TimeCase{"TrailingText", "1234abc", 1234},
                      TimeCase{"LeadingSpaceAndSign", "  +42", 42}, TimeCase{"Negative", "-5", -5},
                      TimeCase{"AboveInt32IsItsBitPattern", "4294967295", -1},
                      TimeCase{"TooLarge", "4294967296", kDefaultTime},
                      TimeCase{"HugeNumber", "99999999999999999999999999", kDefaultTime},
                      TimeCase{"NoDigits", "soon", kDefaultTime},
                      TimeCase{"Empty", "", kDefaultTime}, TimeCase{"SignOnly", "-", kDefaultTime}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(SettingsFile, LineFormatRules) {
    const auto settings = loaded(
        "CurrentSelectedKeyboard=Talvorn Indic\r\n"
        "CurrentSelectedLanguage=Hindi\n"     // LF alone ends a line too
        "LastSelectedLanguage= Tamil=x \r\n"  // split at the first "=", nothing trimmed
        "currentselectedkeyboard=Wrong\r\n"   // keys are case-sensitive
        "=English\r\n"                        // empty key
        "ToggleKey 00F2\r\n"                  // no "="
        "HelpKey=10F1\r\n"
        "HelpKey=10F2\r\n"  // the later line wins
        "Unknown=1\r\n"
        "HideKeyboard=1");  // last line without a line end
    EXPECT_EQ(settings.CurrentSelectedKeyboard, u"Talvorn Indic");
    EXPECT_EQ(settings.CurrentSelectedLanguage, u"Hindi");
    // Both spaces and the second "=" belong to the value.
    EXPECT_EQ(settings.LastSelectedLanguage, u" Tamil=x ");
    EXPECT_EQ(settings.LastSelectedKeyboard, u"TalvornIME");
    // Still the default F9, code 120, because the line without "=" was ignored.
    expectKey(settings.ToggleKey, key(false, false, 120, false));
    // F2 from the second HelpKey line, code 113, and not F1 from the first.
    expectKey(settings.HelpKey, key(true, false, 113, false));
    EXPECT_TRUE(settings.HideKeyboard);
}

TEST(SettingsFile, MalformedFilesGiveDefaultsForWhatCannotBeRead) {
    std::string garbage;
    // Gives the same bytes in each run. As 151 is odd, every 256 steps pass through all 256 byte
    // values, so zero bytes, line ends and "=" all occur.
    for (int i = 0; i < 4096; ++i) garbage.push_back(static_cast<char>((i * 151 + 7) % 256));
    // Far over the line limit. The line has to be skipped as a whole, and reading has to resume at
    // the line after it.
    const std::string longLine = "CurrentSelectedLanguage=" + std::string(200000, 'x') + "\r\n";
    // The texts with zero bytes are given a length, because a string built from a plain literal
    // would end at the first zero.
    const std::string lines[] = {
        garbage,
        std::string("\0\0\0=\0\r\n\xFF\xFE", 10),
        longLine + "ExitKey=01W\r\n",
        "ToggleKey\r\nMenuKey\r\n===\r\n",
        std::string("HideKeyboard=1\0garbage", 22),
        "LastUpdateCheckedOn=18446744073709551616999\r\nBlockShortcutKey=1\r\n",
    };
    for (const auto& text : lines) {
        const auto settings = loaded(text);
        const TalvornIMESettings defaults("unused.ini", kNow);
        // What the file did not say stays at the default; the result writes fifteen lines.
        const std::string written = saved(settings);
        // Fifteen also means that no text produced a window place, which would add four lines.
        EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 15);
        EXPECT_EQ(settings.CurrentSelectedKeyboard, defaults.CurrentSelectedKeyboard);
    }
    const auto afterLongLine = loaded(longLine + "ExitKey=01W\r\n");
    EXPECT_EQ(afterLongLine.CurrentSelectedLanguage, u"English");
    expectKey(afterLongLine.ExitKey, key(false, true, 'w', true));
    // The first character of the value is 1, so the zero byte and the text after it change
    // nothing.
    EXPECT_TRUE(loaded(lines[4]).HideKeyboard);
    EXPECT_TRUE(loaded(lines[5]).BlockShortcutKey);
    // The number has too many digits and is refused, but the line after it is still read, as the
    // check above shows.
    EXPECT_EQ(loaded(lines[5]).LastUpdateCheckedOn, kDefaultTime);
}

// The limit counts a line's own bytes: a line ending in CR LF is kept or
// skipped exactly as the same line ending in LF, and the next line is read.
TEST(SettingsFile, TheLimitCountsALineWithoutItsLineEnd) {
    const std::string key = "CurrentSelectedLanguage=";
    // Filled up so that key and value together are exactly kMaxConfigLineBytes long.
    const std::string atLimit = key + std::string(kMaxConfigLineBytes - key.size(), 'x');
    for (const std::string lineEnd : {"\n", "\r\n"}) {
        // Names the line end in a failure message, where the raw characters would not be readable.
        SCOPED_TRACE(lineEnd.size() == 1 ? "LF" : "CR LF");
        const auto kept = loaded(atLimit + lineEnd + "HideKeyboard=1" + lineEnd);
        EXPECT_EQ(kept.CurrentSelectedLanguage.size(), kMaxConfigLineBytes - key.size());
        EXPECT_TRUE(kept.HideKeyboard);
        // One byte more puts the line over the limit. It is then dropped whole instead of being
        // shortened, so the language stays at its default.
        const auto skipped = loaded(atLimit + "x" + lineEnd + "HideKeyboard=1" + lineEnd);
        EXPECT_EQ(skipped.CurrentSelectedLanguage, u"English");
        EXPECT_TRUE(skipped.HideKeyboard);
    }
}

TEST(SettingsFile, NamesAreEightBitTextBothWays) {
    // The literal is split because a hex escape takes in every hex digit after it: without the
    // break, the "a" of "ais" would become part of \xE7.
    auto settings = loaded(
        "CurrentSelectedLanguage=Fran\xE7"
        "ais\r\n");
    EXPECT_EQ(settings.CurrentSelectedLanguage, u"Fran\u00E7ais");
    // A unit that one byte cannot hold, and a line feed, must not break the file apart.
    settings.LastSelectedLanguage = u"\u0939\r\nHideKeyboard=1";
    const auto reread = loaded(saved(settings));
    EXPECT_EQ(reread.CurrentSelectedLanguage, u"Fran\u00E7ais");
    // The writer puts "?" for U+0939, which does not fit in a byte, and for the line feed. The
    // carriage return stays, as it ends no line by itself.
    EXPECT_EQ(reread.LastSelectedLanguage, u"?\r?HideKeyboard=1");
    // Had the line feed been written as it was, the rest of the name would have been read as a
    // HideKeyboard line of its own.
    EXPECT_FALSE(reread.HideKeyboard);
}

TEST(SettingsFile, ACarriageReturnInsideAValueSurvivesWriteAndRead) {
    // Enter types U+000D, so Ctrl+Enter is the shortcut 10<CR>.
    const std::string file =
        "CurrentSelectedKeyboard=\rTalvorn Indic\r\n"
        "LastSelectedLanguage=Hin\rdi\r\n"
        "ToggleKey=10\r\r\n"
        "ExitKey=01\r\n";  // this CR belongs to the line end: the value 01 is too short
    // Only the CR directly before the LF belongs to the line end. "10", CR, CR, LF therefore
    // leaves the value "10" plus one CR, which is long enough to be a shortcut.
    const auto first = loaded(file);
    EXPECT_EQ(first.CurrentSelectedKeyboard, u"\rTalvorn Indic");
    EXPECT_EQ(first.LastSelectedLanguage, u"Hin\rdi");
    expectKey(first.ToggleKey, key(true, false, '\r', true));
    // The default Ctrl+Q, since a value of two characters changes nothing.
    expectKey(first.ExitKey, key(true, false, 'q', true));

    const std::string written = saved(first);
    EXPECT_NE(written.find("LastSelectedLanguage=Hin\rdi\r\n"), std::string::npos) << written;
    EXPECT_NE(written.find("ToggleKey=10\r\r\n"), std::string::npos) << written;
    const auto second = loaded(written);
    EXPECT_EQ(second.CurrentSelectedKeyboard, first.CurrentSelectedKeyboard);
    EXPECT_EQ(second.LastSelectedLanguage, first.LastSelectedLanguage);
    expectKey(second.ToggleKey, first.ToggleKey);
    // Writing what was read gives the same bytes again, so repeated saves do not alter the file.
    EXPECT_EQ(saved(second), written);
}

TEST(SettingsFile, AHandEditedFileKeepsWhatItCanRead) {
    TalvornIMESettings settings(std::filesystem::path(TALVORN_TEST_DATA) / "hand_edited.ini", kNow);
    settings.load();
    // The mark must not become part of the first key, or that line would match no setting.
    EXPECT_EQ(settings.CurrentSelectedKeyboard, u"Talvorn Indic");  // after a byte-order mark
    EXPECT_EQ(settings.CurrentSelectedLanguage, u"Hindi");
    // Spaces and tabs around a key are not trimmed, so this line and the next name no known
    // setting and the defaults stay.
    EXPECT_EQ(settings.LastSelectedKeyboard, u"TalvornIME");  // "  LastSelectedKeyboard"
    EXPECT_EQ(settings.LastSelectedLanguage, u"English");     // "LastSelectedLanguage\t"
    expectKey(settings.ToggleKey, key(false, false, 121, false));
    expectKey(settings.ExitKey, key(true, false, 'q', true));  // "1" is too short
    // Character 0 is read as a key like any other and is not treated as a missing one.
    expectKey(settings.MenuKey, key(true, true, 0, true));
    // A single byte above 127 is the character with the same code, as it is for names.
    expectKey(settings.HelpKey, key(false, true, 0xE9, true));
    EXPECT_FALSE(settings.HideKeyboard);
    EXPECT_TRUE(settings.BlockShortcutKey);
    EXPECT_FALSE(settings.CheckForUpdate);
    EXPECT_EQ(settings.LastUpdateCheckedOn, 1);
}

}  // namespace
}  // namespace talvorn
