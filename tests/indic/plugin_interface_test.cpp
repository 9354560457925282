// The 17 exports of the real plug-in library, as the host calls them.
#include <gtest/gtest.h>

#include <vector>

#include "plugin.h"

namespace talvorn::testing {
namespace {

// Sorted by code unit and joined by commas without spaces. It is also the expected list of enabled
// languages when no settings restrict it, so a new language must go in at its sorted place and the
// length checked below must change with it.
const std::u16string kNames =
    u"Assamese,Bengali,Bodo,Dogri,Gujarati,Hindi,Kannada,Kashmiri,Konkani,Maithili,Malayalam,"
    u"Manipuri,Marathi,Marathi Modi,Meitei,Nepali,Odia,Punjabi,Sanskrit,Santali,Sindhi,Sora,"
    u"Tamil,Telugu";

class PluginInterface : public ::testing::Test {
  protected:
    // Tests below leave Marathi Modi or Tamil selected, or a letter in the buffer. Each test
    // therefore starts again from Hindi with nothing typed.
    void SetUp() override {
        plugin.setLanguage(u"Hindi");
        plugin.reset();
    }
    const PluginExports& plugin = pluginWith();
};

TEST_F(PluginInterface, FixedTextsAndLanguages) {
    EXPECT_EQ(plugin.getMaxStrLen(), 350);
    EXPECT_EQ(plugin.text(plugin.getKBName), u"Talvorn Indic");
    EXPECT_EQ(plugin.text(plugin.getKBVersion), u"4.0.2");
    EXPECT_EQ(plugin.text(plugin.getSystemVersion), u"0206");
    EXPECT_EQ(plugin.text(plugin.getHelp), u"TalvornIME-TalvornIndicHelp.chm");
    EXPECT_EQ(plugin.text(plugin.getLanguages), kNames);
    // At 185 units the list fits the 350-unit limit with its terminator, so it reaches the host
    // uncut.
    EXPECT_EQ(kNames.size(), 185u);
    std::u16string description = plugin.text(plugin.getKBDescription);
    // Only the start and the end of the description are pinned; the text between them may change
    // freely.
    EXPECT_EQ(description.rfind(u"Talvorn Indic", 0), 0u);
    EXPECT_TRUE(description.ends_with(
        u"rule to type in Assamese, Bengali, Bodo, Dogri, Gujarati, Hindi, "
        u"Kannada, Kashmiri, Konkani, Maithili, Malayalam, Manipuri, Marathi "
        u"(Devanagari/Modi), Meitei, Nepali, Odia, Punjabi, Sanskrit, Santali "
        u"(Ol Chiki), Sindhi, Sora, Tamil and Telugu languages."));
    EXPECT_EQ(plugin.getSettingsDialog(nullptr), nullptr);
}

TEST_F(PluginInterface, LanguageIconAndHelpNamesFollowTheCurrentLanguage) {
    EXPECT_EQ(plugin.text(plugin.getLanguage), u"Hindi");
    EXPECT_EQ(plugin.getIcon(), 1005);
    EXPECT_EQ(plugin.text(plugin.getHelpPage), u"talvornindic-hindi.html");
    EXPECT_EQ(plugin.text(plugin.getHelpImage), u"talvornindic-hindi.gif");
    // Marathi Modi has its own icon but shares the help page and image of Marathi.
    plugin.setLanguage(u"Marathi Modi");
    EXPECT_EQ(plugin.getIcon(), 1013);
    EXPECT_EQ(plugin.text(plugin.getHelpPage), u"talvornindic-marathi.html");
    EXPECT_EQ(plugin.text(plugin.getHelpImage), u"talvornindic-marathi.gif");
    // Names must match exactly: a different case, a trailing space, an unknown name or an empty
    // one leaves the current language as it was.
    for (const char16_t* unknown : {u"hindi", u"Hindi ", u"English", u""}) {
        plugin.setLanguage(unknown);
        EXPECT_EQ(plugin.text(plugin.getLanguage), u"Marathi Modi");
    }
}

// A whole buffer without a terminator is read up to its end and no further
// (the sanitizer build catches a read past it).
TEST_F(PluginInterface, SetLanguageReadsNoFurtherThanTheBuffer) {
    // Tamil differs from the Hindi chosen in SetUp, so a fall back to the starting language would
    // show.
    plugin.setLanguage(u"Tamil");
    std::vector<TalvornChar> unterminated(TalvornMaxStrLen, TalvornChar(u'x'));
    plugin.setLanguage(unterminated.data());
    EXPECT_EQ(plugin.text(plugin.getLanguage), u"Tamil");
}

TEST_F(PluginInterface, ProcessFillsTheRecordAndNothingBeyondIt) {
    uint16_t record[TalvornKeyOutputUnits + 4];
    // The filler value makes it visible which units the call wrote.
    std::fill(std::begin(record), std::end(record), uint16_t(0xABCD));
    plugin.process('k', false, false, record);
    // The record holds the handled flag, the number of backspaces, the text length and then the
    // text. One letter fills units 0 to 3, so unit 4 must keep the filler.
    EXPECT_EQ(record[0], 1);
    EXPECT_EQ(record[1], 0);
    EXPECT_EQ(record[2], 1);
    EXPECT_EQ(record[3], 0x0915);
    EXPECT_EQ(record[4], 0xABCD);
    // h after k replaces the letter: one backspace removes U+0915 and one unit, U+0916, is typed.
    plugin.process('h', false, false, record);
    EXPECT_EQ((std::vector<uint16_t>(record, record + 4)),
              (std::vector<uint16_t>{1, 1, 1, 0x0916}));
}

TEST_F(PluginInterface, ControlCharactersAndChordsAreNotHandledAndStartANewWord) {
    for (uint32_t character : {13u, 9u, 127u}) {
        plugin.type('k');
        EditResult edit = plugin.type(character);
        EXPECT_FALSE(edit.handled);
        EXPECT_EQ(edit.backspaces, 0);
        EXPECT_EQ(edit.text, u"");
        EXPECT_EQ(plugin.type('h').backspaces, 0) << character;  // h alone, not kh
    }
    // The k would join a following h into U+0916. Getting U+0939 at the end shows that the chords
    // cleared it from the buffer.
    plugin.type('k');
    EXPECT_FALSE(plugin.type('h', true, false).handled);
    EXPECT_FALSE(plugin.type('h', false, true).handled);
    EXPECT_EQ(plugin.type('h').text, u"\u0939");
}

TEST_F(PluginInterface, BackspaceDependsOnSmartBackspace) {
    plugin.type('k');
    EXPECT_FALSE(plugin.type(8).handled);
    EXPECT_EQ(plugin.type('h').text, u"\u0939");  // the buffer was cleared

    const PluginExports& smart = pluginWith(Settings{.smartBackspace = true});
    // SetUp prepared only the default plug-in, so this one needs its language chosen here.
    smart.setLanguage(u"Hindi");
    EXPECT_FALSE(smart.type(8).handled);  // nothing typed since the last clear
    smart.type('k');
    // The buffer now holds k, so the plug-in handles Backspace itself and asks for one unit to be
    // removed.
    EditResult undo = smart.type(8);
    EXPECT_TRUE(undo.handled);
    EXPECT_EQ(undo.backspaces, 1);
}

TEST_F(PluginInterface, SettingsFileBesideTheProgramIsReadAtLoad) {
    // The last two lines, one without an equals sign and one without a key, must not disturb the
    // settings read before them.
    const PluginExports& custom = pluginWithSettingsFile(
        "SelectedLanguages=Hindi,Tamil\r\nDigitInEnglish=1\r\njunk\r\n=x\r\n");
    EXPECT_EQ(custom.text(custom.getEnabledLanguages), u"Hindi,Tamil");
    // SelectedLanguages narrows only the enabled list; the full list stays complete.
    EXPECT_EQ(custom.text(custom.getLanguages), kNames);
    custom.setLanguage(u"Hindi");
    EXPECT_EQ(custom.type('5').text, u"5");

    const PluginExports& none = pluginWithSettingsFile(nullptr);
    EXPECT_EQ(none.text(none.getEnabledLanguages), kNames);
}

TEST_F(PluginInterface, OverlongTextsAreCutTo349Units) {
    std::string file = "SelectedLanguages=" + std::string(1000, 'x') + "\n";
    const PluginExports& custom = pluginWithSettingsFile(file.c_str());
    TalvornChar buffer[TalvornMaxStrLen + 8];
    std::fill(std::begin(buffer), std::end(buffer), TalvornChar(0xFFFF));
    // Called directly on a raw buffer so that the units past the limit can be inspected.
    custom.getEnabledLanguages(buffer);
    // The buffer was filled with 0xFFFF, so a length of 349 proves that a terminator was written
    // at index 349. Text and terminator together take exactly 350 units, and the unit at index 350
    // must be untouched.
    EXPECT_EQ(std::u16string(buffer).size(), 349u);
    EXPECT_EQ(buffer[TalvornMaxStrLen], TalvornChar(0xFFFF));
}

}  // namespace
}  // namespace talvorn::testing
