// Each program keeps its language: the list in talvornimeprograms.ini (latest first, at most
// 200 programs, files that are not what the writer wrote), the decision when another program
// comes to the front, and the application object that switches for it.
#include "program_languages.h"

#include <gtest/gtest.h>

#include <sstream>

#include "counting_loader.h"
#include "host_fakes.h"
#include "program_language_memory.h"
#include "talvorn_ime_dlg.h"
#include "temp_folder.h"

namespace talvorn {
namespace {

using testing::CountingLoader;
using testing::FakeMainWindowPlatform;
using testing::TempFolder;

const KeyboardLanguage kEnglish{u"TalvornIME", u"English"};
const KeyboardLanguage kHindi{u"Talvorn Indic", u"Hindi"};
// Hindi and Tamil share one keyboard, so a comparison that looked at the keyboard name alone would
// mix them up.
const KeyboardLanguage kTamil{u"Talvorn Indic", u"Tamil"};

// The list is filled from a stream; the path given to the constructor is never opened here.
ProgramLanguages read(std::string_view text) {
    ProgramLanguages programs("unused.ini");
    std::istringstream in{std::string(text)};
    programs.loadFrom(in);
    return programs;
}

std::string written(const ProgramLanguages& programs) {
    std::ostringstream out;
    programs.saveTo(out);
    return out.str();
}

std::u16string programName(int number) {
    std::u16string name = u"program";
    // to_string yields only ASCII digits, so widening each char gives the right UTF-16 unit.
    for (const char c : std::to_string(number)) name.push_back(static_cast<char16_t>(c));
    return name + u".exe";
}

TEST(ProgramLanguages, TheListSurvivesTheFileLatestFirst) {
    TempFolder folder;
    ProgramLanguages programs(folder.file("talvornimeprograms.ini"));
    programs.remember(u"notepad.exe", kHindi);
    programs.remember(u"\u0915\u0932\u092E.exe", kTamil);  // a program name beyond 8 bits
    // Program names match without regard to case. The entry is replaced, not doubled: it takes the
    // new spelling and language and moves ahead of the Devanagari name, which leaves two entries.
    programs.remember(u"Notepad.EXE", kEnglish);           // the same file name, used again
    ASSERT_TRUE(programs.save());
    EXPECT_EQ(folder.read("talvornimeprograms.ini"),
              "# TalvornIME: the language last used in each program, the latest first.\r\n"
              "Notepad.EXE\tTalvornIME\tEnglish\r\n"
              "\xE0\xA4\x95\xE0\xA4\xB2\xE0\xA4\xAE.exe\tTalvorn Indic\tTamil\r\n");

    ProgramLanguages reread(folder.file("talvornimeprograms.ini"));
    reread.load();
    EXPECT_EQ(reread.size(), 2u);
    EXPECT_EQ(reread.find(u"NOTEPAD.exe"), kEnglish);
    EXPECT_EQ(reread.find(u"\u0915\u0932\u092E.exe"), kTamil);
    EXPECT_EQ(reread.find(u"other.exe"), std::nullopt);
    // Writing the loaded list gives the same bytes, so loading must keep the order of the lines
    // and not treat each one as a new use.
    EXPECT_EQ(written(reread), folder.read("talvornimeprograms.ini"));
}

TEST(ProgramLanguages, TheLeastRecentlyUsedProgramGoesWhenTheListIsFull) {
    ProgramLanguages programs("unused.ini");
    // This fills the list exactly, with program 199 the latest and program 0 the oldest. Using
    // program 0 again moves it to the front, which leaves program 1 at the end to make way for
    // new.exe.
    for (int number = 0; number < 200; ++number) programs.remember(programName(number), kHindi);
    programs.remember(programName(0), kTamil);  // used again: now the latest
    programs.remember(u"new.exe", kEnglish);    // the 201st program
    EXPECT_EQ(programs.size(), kMaxRememberedPrograms);
    EXPECT_EQ(programs.find(programName(1)), std::nullopt);  // the least recently used
    EXPECT_EQ(programs.find(programName(0)), kTamil);
    EXPECT_EQ(programs.find(programName(2)), kHindi);
    EXPECT_EQ(programs.find(u"new.exe"), kEnglish);

    // A file with more lines than that keeps the first (latest) 200.
    std::string file;
    for (int number = 0; number < 250; ++number)
        file += "p" + std::to_string(number) + ".exe\tTalvornIME\tEnglish\r\n";
    // Lines count from the latest, so p0 to p199 stay and p200 is the first one left out. That is
    // the opposite end from remember, where the oldest entry goes.
    const ProgramLanguages many = read(file);
    EXPECT_EQ(many.size(), kMaxRememberedPrograms);
    EXPECT_TRUE(many.find(u"p199.exe"));
    EXPECT_FALSE(many.find(u"p200.exe"));
}

// A bad line costs only itself: the valid excel.exe line comes after nearly all of them and is
// still read.
TEST(ProgramLanguages, AHandEditedOrCorruptFileKeepsWhatIsAnEntry) {
    // The length is given because the text starts with a zero byte, at which a plain C string
    // would end. The seven bytes are that zero, FF, FE, two tabs and the line end. The line thus
    // has three fields, so counting tabs alone would not reject it.
    const std::string garbage(std::string("\0\xFF\xFE\t\t\r\n", 7));
    const ProgramLanguages programs = read(
        "\xEF\xBB\xBF"  // saved as UTF-8 by an editor
        "word.exe\tTalvorn Indic\tHindi\n"
        "# a comment\n"
        "no fields at all\n"
        "\tTalvorn Indic\tHindi\r\n"  // no program
        "two.exe\tTalvorn Indic\r\n"  // no language
        "four.exe\tTalvorn Indic\tHindi\textra\r\n" +
        garbage +
        "bad\xC0\xAF.exe\tTalvornIME\tEnglish\r\n"  // not UTF-8
        "WORD.EXE\tTalvorn Indic\tTamil\r\n"        // read already: the earlier line is later
        + std::string("n\0tepad.exe\tTalvorn Indic\tTamil\r\n", 33) +  // a control character
        "excel.exe\tTalvorn Indic\tTamil\r\n" + std::string(100000, 'x') +
        "\tTalvornIME\tEnglish\r\n");  // far too long a line
    EXPECT_EQ(programs.size(), 2u);
    // WORD.EXE with Tamil comes further down and is ignored: in a file with the latest first, the
    // earlier line is the newer one.
    EXPECT_EQ(programs.find(u"word.exe"), kHindi);
    EXPECT_EQ(programs.find(u"excel.exe"), kTamil);

    // Five thousand tabs without a line end, the garbage line alone and an empty file each give an
    // empty list.
    for (const std::string& text : {std::string(5000, '\t'), garbage, std::string()}) {
        EXPECT_EQ(read(text).size(), 0u);
    }
    ProgramLanguages missing("no-such-folder/talvornimeprograms.ini");
    // A file that cannot be opened is not an error for load, as on a first start. Saving into the
    // folder that does not exist must report false.
    missing.load();
    EXPECT_EQ(missing.size(), 0u);
    missing.remember(u"a.exe", kHindi);
    EXPECT_FALSE(missing.save());
}

// Tab and line end separate fields and entries, so a name containing them would be read back as
// something else. A lone surrogate has no UTF-8 form. Leaving out these entries must not stop
// d.exe from being written.
TEST(ProgramLanguages, ANameThatCannotStandInALineIsNotWritten) {
    ProgramLanguages programs("unused.ini");
    programs.remember(u"a.exe", KeyboardLanguage{u"Odd\tName", u"Hindi"});
    programs.remember(u"b.exe", KeyboardLanguage{u"Talvorn Indic", u"Hin\r\ndi"});
    programs.remember(u"c\xD800.exe", kHindi);  // a lone surrogate
    programs.remember(u"d.exe", kHindi);
    const ProgramLanguages reread = read(written(programs));
    EXPECT_EQ(reread.size(), 1u);
    EXPECT_EQ(reread.find(u"d.exe"), kHindi);
}

// programInFront answers with the language to switch to, or nullopt when nothing has to change.
// languageChosen files a choice under the program that came to the front last, so the order of the
// calls decides whose language it is.
TEST(ProgramLanguageMemory, EachProgramGetsBackItsLanguageAndANewOneEnglish) {
    ProgramLanguages programs("unused.ini");
    ProgramLanguageMemory memory(programs);
    EXPECT_EQ(memory.programInFront(u"notepad.exe", kHindi, true), kEnglish);  // not seen yet
    memory.languageChosen(kHindi, true);  // the user switches in notepad
    EXPECT_EQ(memory.programInFront(u"word.exe", kHindi, true), kEnglish);
    memory.languageChosen(kTamil, true);
    // Word now has Tamil, and notepad gets back its Hindi although its name arrives in capitals.
    EXPECT_EQ(memory.programInFront(u"NOTEPAD.EXE", kTamil, true), kHindi);
    EXPECT_EQ(memory.programInFront(u"notepad.exe", kHindi, true), std::nullopt);  // still it
    EXPECT_EQ(memory.programInFront(u"word.exe", kHindi, true), kTamil);
    // A program that already has the language in use needs no switch.
    memory.languageChosen(kHindi, true);
    // Word was just set to Hindi, the language notepad has too, so going to notepad asks for no
    // switch.
    EXPECT_EQ(memory.programInFront(u"notepad.exe", kHindi, true), std::nullopt);
    // An unknown program (a window whose process cannot be asked) changes nothing and takes
    // no language for the program before it.
    EXPECT_EQ(memory.programInFront(u"", kHindi, true), std::nullopt);
    // The empty name has taken notepad's place in front. This Tamil is therefore filed under no
    // program, and notepad still has Hindi.
    memory.languageChosen(kTamil, true);
    EXPECT_EQ(programs.find(u"notepad.exe"), kHindi);
}

TEST(ProgramLanguageMemory, WithTheSettingOffAllProgramsShareOneLanguage) {
    ProgramLanguages programs("unused.ini");
    ProgramLanguageMemory memory(programs);
    EXPECT_EQ(memory.programInFront(u"notepad.exe", kHindi, false), std::nullopt);
    memory.languageChosen(kTamil, false);
    // Nothing is stored while the setting is off, yet the program in front is still noted.
    // Otherwise the choice made after turning it on could not be filed under word.
    EXPECT_EQ(memory.programInFront(u"word.exe", kTamil, false), std::nullopt);
    EXPECT_EQ(programs.size(), 0u);
    // Turned on while word is in front: word keeps what it has from now on.
    memory.languageChosen(kTamil, true);
    // Notepad was in front earlier, but with the setting off, so it counts as not seen and gets
    // English.
    EXPECT_EQ(memory.programInFront(u"notepad.exe", kTamil, true), kEnglish);
    EXPECT_EQ(memory.programInFront(u"word.exe", kEnglish, true), kTamil);
}

class ProgramSwitchTest : public ::testing::Test {
  protected:
    // Plugin, settings and any program list have to be in the folder before startUp runs. The
    // application is therefore created here and not with the fixture, which lets a test write its
    // own files first.
    void start(std::string_view settings) {
        std::filesystem::copy_file(TALVORN_PLUGIN_PATH, folder.file("TalvornIndic.so"));
        folder.write("talvornimeconfig.ini", settings);
        app = std::make_unique<TalvornIMEDlg>(platform, loader, folder.path());
        app->startUp();
    }
    std::u16string current() const {
        Keyboard& keyboard = app->keyboards().currentKeyboard();
        return keyboard.getKBName() + u"/" + keyboard.getLanguage();
    }
    // The choice goes through the menu id, as a click in the menu would, and so also reaches the
    // memory of program languages.
    void choose(const char16_t* language) {
        app->selectById(app->menuTable().findId(u"Talvorn Indic", language));
    }

    TempFolder folder;
    FakeMainWindowPlatform platform;
    CountingLoader loader;
    // Declared last, the application is destroyed first, while the folder, platform and loader it
    // was built with still exist.
    std::unique_ptr<TalvornIMEDlg> app;
};

TEST_F(ProgramSwitchTest, TwoProgramsKeepTwoLanguagesAndTheListIsSavedAtExit) {
    start(
        "CurrentSelectedKeyboard=Talvorn Indic\r\nCurrentSelectedLanguage=Hindi\r\n"
        "RememberProgramLanguage=1\r\nHideKeyboard=1\r\n");
    // Explorer is not in the list, but the program at the start is not given English. It takes on
    // the saved Hindi, which is why it gets Hindi back at the end.
    app->programAtStart(u"explorer.exe");
    EXPECT_EQ(current(), u"Talvorn Indic/Hindi");  // the start keeps the saved language
    app->programCameToFront(u"notepad.exe");
    EXPECT_EQ(current(), u"TalvornIME/English");
    choose(u"Tamil");
    app->programCameToFront(u"word.exe");
    EXPECT_EQ(current(), u"TalvornIME/English");
    // Clearing the calls leaves only those of the next switch, so the comparison shows that it
    // posts one message and does nothing else on the platform.
    platform.calls.clear();
    app->programCameToFront(u"notepad.exe");
    EXPECT_EQ(current(), u"Talvorn Indic/Tamil");
    EXPECT_EQ(platform.calls, (std::vector<std::string>{"postLanguageChanged"}));  // tray icon
    app->programCameToFront(u"explorer.exe");
    EXPECT_EQ(current(), u"Talvorn Indic/Hindi");
    app->exitProgram();
    // The order is that of the last time in front: explorer, notepad, word. Word is listed
    // although its English was given to it and not chosen by the user.
    EXPECT_EQ(folder.read("talvornimeprograms.ini"),
              "# TalvornIME: the language last used in each program, the latest first.\r\n"
              "explorer.exe\tTalvorn Indic\tHindi\r\n"
              "notepad.exe\tTalvorn Indic\tTamil\r\n"
              "word.exe\tTalvornIME\tEnglish\r\n");
}

TEST_F(ProgramSwitchTest, AnOffSettingSharesOneLanguageAndAGoneLanguageGivesEnglish) {
    // The entry names a keyboard that no plugin supplies. While the setting is off it is neither
    // used nor overwritten, even though Hindi is in use with notepad in front.
    folder.write("talvornimeprograms.ini", "notepad.exe\tRemoved Keyboard\tKlingon\r\n");
    start(
        "CurrentSelectedKeyboard=Talvorn Indic\r\nCurrentSelectedLanguage=Hindi\r\n"
        "HideKeyboard=1\r\n");
    app->programCameToFront(u"word.exe");
    app->programCameToFront(u"notepad.exe");
    EXPECT_EQ(current(), u"Talvorn Indic/Hindi");
    choose(u"Tamil");
    app->programCameToFront(u"word.exe");
    EXPECT_EQ(current(), u"Talvorn Indic/Tamil");
    EXPECT_EQ(app->programLanguages().find(u"notepad.exe"),
              (KeyboardLanguage{u"Removed Keyboard", u"Klingon"}));

    // The setting is consulted at the next program change, without a restart. Notepad's entry now
    // applies, its keyboard cannot be found, and the result is English, not the Tamil in use.
    app->settings().RememberProgramLanguage = true;
    app->programCameToFront(u"notepad.exe");
    EXPECT_EQ(current(), u"TalvornIME/English");
}

}  // namespace
}  // namespace talvorn
