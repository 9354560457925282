// The component file: one input method per language of the keyboard.
#include "component_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <regex>

#include "language_codes.h"
#include "plugin_binding.h"
#include "private_config_home.h"

namespace talvorn::desktop {
namespace {

// Asks the built plugin itself for its language list, so the tests compare against what the
// keyboard really offers. EXPECT is used because ASSERT cannot stand in a function that returns a
// value.
std::vector<std::u16string> keyboardLanguages() {
    PluginKeyboard keyboard;
    EXPECT_TRUE(keyboard.load(TALVORN_PLUGIN_PATH)) << keyboard.error();
    return splitLanguageList(keyboard.text(keyboard.exports().getLanguages));
}

TEST(ComponentFile, EngineNamesAreTheLanguageInLowerCaseWithHyphens) {
    EXPECT_EQ(engineName(u"Hindi"), "talvorn-hindi");
    EXPECT_EQ(engineName(u"Marathi Modi"), "talvorn-marathi-modi");
    std::vector<std::u16string> languages = keyboardLanguages();
    ASSERT_EQ(languages.size(), 24u);
    for (const std::u16string& language : languages) {
        // The way back must give the same language, so no two languages may share an engine name.
        EXPECT_EQ(languageOfEngine(engineName(language), languages), language);
        EXPECT_NE(languageCode(language), nullptr) << engineName(language);
    }
    EXPECT_EQ(languageOfEngine("talvorn-klingon", languages), u"");
    // The lookup is case-sensitive, and a name that matches no language gives empty text.
    EXPECT_EQ(languageOfEngine("talvorn-Hindi", languages), u"");
}

TEST(ComponentFile, TextIsEscaped) {
    // The fields are given by position. Each of the first three holds a character that XML
    // reserves, while the Devanagari symbol must come through unchanged.
    std::string xml =
        componentXml({"/opt/t & u/libexec/ibus-engine-talvorn", "1<2", "a \"b\"", "c", "d", "e"},
                     {{u"Hindi", "hi", "हि", "/opt/i.ico"}});
    EXPECT_NE(xml.find("<exec>/opt/t &amp; u/libexec/ibus-engine-talvorn --ibus</exec>"),
              std::string::npos);
    EXPECT_NE(xml.find("<version>1&lt;2</version>"), std::string::npos);
    EXPECT_NE(xml.find("<description>a &quot;b&quot;</description>"), std::string::npos);
    EXPECT_NE(xml.find("<symbol>हि</symbol>"), std::string::npos);
    // Without these IBus logs a critical warning for each at every start.
    for (const char* element :
         {"<license>d</license>", "<homepage>e</homepage>", "<textdomain>talvorn</textdomain>"})
        EXPECT_NE(xml.find(element), std::string::npos) << element;
}

// The generator, run as the installation runs it.
TEST(ComponentFile, TheGeneratorWritesEveryLanguageWithItsIconAndSymbol) {
    std::filesystem::path output = talvorn::testing::privateConfigHome() / "talvorn.xml";
    // The single quotes let the shell pass paths with spaces as one argument; a path must not
    // contain a single quote itself.
    std::string command = std::string("'") + TALVORN_COMPONENT_TOOL + "' '" + TALVORN_PLUGIN_PATH +
                          "' '" + TALVORN_TABLES + "' /opt/talvorn '" + output.string() + "'";
    // Stops here on failure, as the checks below read the file that the tool writes.
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::ifstream in(output);
    std::string xml((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(xml.find("<exec>/opt/talvorn/libexec/ibus-engine-talvorn --ibus</exec>"),
              std::string::npos);
    // [\s\S]*? also runs across line ends, which a dot would not, and takes the nearest icon and
    // symbol after the name. An engine without an icon would run on into the next engine and use
    // it up, so the count below would fall short of 24.
    std::regex engine(
        "<name>(talvorn-[a-z-]+)</name>\\s*<language>([a-z]+)</language>[\\s\\S]*?<icon>/opt/"
        "talvorn/"
        "share/talvorn/icons/"
        "TalvornIndic-(10[0-2][0-9])\\.ico</icon>[\\s\\S]*?<symbol>([^<]+)</symbol>");
    std::vector<std::string> names;
    for (auto match = std::sregex_iterator(xml.begin(), xml.end(), engine);
         match != std::sregex_iterator(); ++match)
        names.push_back((*match)[1]);
    // Must stop the test on a wrong count, because fixed positions are read next.
    ASSERT_EQ(names.size(), 24u);
    EXPECT_EQ(names[0], "talvorn-assamese");
    EXPECT_EQ(names[13], "talvorn-marathi-modi");
    // The line break and the six spaces are part of the match, so a change of indentation in the
    // generator fails here.
    EXPECT_NE(xml.find("<name>talvorn-hindi</name>\n      <language>hi</language>\n"),
              std::string::npos);
    EXPECT_NE(xml.find("TalvornIndic-1005.ico</icon>"), std::string::npos);
    // `ibus engine NAME` exits with 1 for a layout of "default".
    EXPECT_EQ(xml.find("<layout>default</layout>"), std::string::npos);
}

}  // namespace
}  // namespace talvorn::desktop
