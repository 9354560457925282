// Typing through the real keyboard library into simulated clients: one that
// reports its text as it is, one whose report lags behind (as fast typing
// leaves it), and one that reports nothing and gets the preedit.
#include "input_session.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "plugin_binding.h"
#include "private_config_home.h"
#include "typing.h"

namespace talvorn::desktop {
namespace {

using talvorn::testing::Settings;

constexpr uint32_t kShift = 0xffe1, kBackSpace = 0xff08, kReturn = 0xff0d;

bool isLow(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

void popCharacter(std::u16string& text) {
    if (text.empty()) return;
    bool pair = text.size() >= 2 && isLow(text.back());
    text.resize(text.size() - (pair ? 2 : 1));
}

// A client that counts in characters, as GTK does, and commits a shown
// preedit itself on focus out.
class ScreenClient : public Client {
  public:
    enum class Reports { Current, Late, Nothing };
    explicit ScreenClient(Reports reports) : reports_(reports) {}

    bool supportsSurroundingText() const override { return reports_ != Reports::Nothing; }
    SurroundingText surroundingText() const override {
        return {reports_ == Reports::Late ? u"" : screen_, false};
    }
    void deleteBeforeCursor(int characters) override {
        for (int i = 0; i < characters; ++i) popCharacter(screen_);
    }
    void commit(const std::u16string& text) override { screen_ += text; }
    void showPreedit(const std::u16string& text) override { preedit_ = text; }

    // What the application does with a key the input method lets through.
    void applicationKey(const KeyPress& key) {
        if (key.ctrl || key.alt) return;
        if (key.keyval == kBackSpace)
            popCharacter(screen_);
        else if (key.keyval == kReturn)
            screen_ += u'\n';
        else if (key.character >= 32 && key.character < 127)
            screen_ += char16_t(key.character);
    }
    void focusOut() {
        screen_ += preedit_;
        preedit_.clear();
    }
    const std::u16string& screen() const { return screen_; }
    const std::u16string& preedit() const { return preedit_; }

  private:
    Reports reports_;
    std::u16string screen_;
    std::u16string preedit_;
};

KeyPress keyFor(char key) {
    if (key == '\b') return {kBackSpace, 8, false, false, false};
    return {uint32_t(static_cast<unsigned char>(key)), uint32_t(static_cast<unsigned char>(key)),
            false, false, false};
}

class InputSessionTest : public ::testing::Test {
  protected:
    // Each test loads the library afresh (and unloads it), so that a reload
    // really builds a new engine.
    void SetUp() override { ASSERT_TRUE(plugin_.load(TALVORN_PLUGIN_PATH)) << plugin_.error(); }
    PluginKeyboard& keyboard() { return plugin_; }

    // Reloads the keyboard with these settings in the user's settings file.
    void useSettings(const Settings& settings) {
        std::filesystem::path file =
            talvorn::testing::privateConfigHome() / "talvorn" / "talvornindic.ini";
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary)
            << "BackspaceEnabled=" << (settings.smartBackspace ? "1" : "0") << "\r\n";
        ASSERT_TRUE(keyboard().reload()) << keyboard().error();
    }

    // Presses the keys as X delivers them (Shift first for a capital), lets the
    // client have what the session passes, and moves the focus away at the end.
    static std::u16string typeInto(ScreenClient& client, InputSession& session,
                                   std::string_view keys) {
        session.focusIn();
        for (char key : keys) {
            if (key >= 'A' && key <= 'Z') {
                EXPECT_FALSE(session.keyPress({kShift, 0, false, false, false}));
            }
            KeyPress press = keyFor(key);
            if (!session.keyPress(press)) client.applicationKey(press);
        }
        session.focusOut();
        client.focusOut();
        return client.screen();
    }

  private:
    PluginKeyboard plugin_;
};

struct TypingCase {
    const char* name;
    std::u16string language;
    std::string keys;
    bool smartBackspace;
};

TEST_F(InputSessionTest, EveryClientEndsWithTheTextTheKeyboardTypes) {
    // clang-format off
    const TypingCase cases[] = {
        {"Hindi with a capital",       u"Hindi",        "hindI namaste bhaarat", false},
        {"Hindi conjuncts",            u"Hindi",        "kShatriya gyaan",       false},
        {"Tamil",                      u"Tamil",        "vaNakkam tamizh",       false},
        {"Malayalam chillus",          u"Malayalam",    "malayaaLam",            false},
        {"Modi letters of two units",  u"Marathi Modi", "maraaThI namaskaar",    false},
        {"Sora letters of two units",  u"Sora",         "sora kaaga",            false},
        {"Meitei",                     u"Meitei",       "mItei mayek",           false},
        {"plain Backspace",            u"Hindi",        "kaa\bi namaste\b\bo",   false},
        {"smart Backspace",            u"Hindi",        "kaa\bi hindI\b\bi",     true},
        {"smart Backspace in Modi",    u"Marathi Modi", "kaa\b\bhi maraa\bThI",  true},
        {"smart Backspace in Tamil",   u"Tamil",        "tamizh\b\bl",           true},
    };
    // clang-format on
    for (bool smart : {false, true}) {
        useSettings({.smartBackspace = smart});
        for (const TypingCase& c : cases) {
            if (c.smartBackspace != smart) continue;
            std::u16string expected =
                talvorn::testing::typed(c.language, c.keys, {.smartBackspace = smart});
            for (auto reports : {ScreenClient::Reports::Current, ScreenClient::Reports::Late,
                                 ScreenClient::Reports::Nothing}) {
                ScreenClient client(reports);
                InputSession session(c.language, keyboard(), client);
                std::u16string actual = typeInto(client, session, c.keys);
                EXPECT_EQ(actual, expected)
                    << c.name << " with a client that reports " << int(reports) << ": "
                    << talvorn::testing::describe(actual);
            }
        }
    }
}

TEST_F(InputSessionTest, ChordsAndOtherKeysEndTheWordAndPass) {
    useSettings({});
    for (auto reports : {ScreenClient::Reports::Current, ScreenClient::Reports::Nothing}) {
        ScreenClient client(reports);
        InputSession session(u"Hindi", keyboard(), client);
        session.focusIn();
        EXPECT_TRUE(session.keyPress(keyFor('k')));
        EXPECT_FALSE(session.keyPress({'c', 'c', true, false, false}));
        EXPECT_EQ(client.screen(), u"क") << "the preedit is committed before the chord";
        EXPECT_TRUE(session.keyPress(keyFor('h')));  // not ख: the word ended
        EXPECT_FALSE(session.keyPress({kReturn, '\r', false, false, false}));
        client.applicationKey({kReturn, '\r', false, false, false});
        EXPECT_TRUE(session.keyPress(keyFor('a')));
        session.focusOut();
        client.focusOut();
        EXPECT_EQ(client.screen(), u"कह\nअ") << int(reports);
    }
}

TEST_F(InputSessionTest, APasswordFieldGetsEveryKey) {
    useSettings({});
    ScreenClient client(ScreenClient::Reports::Current);
    InputSession session(u"Hindi", keyboard(), client);
    session.focusIn();
    session.setPasswordField(true);
    EXPECT_EQ(typeInto(client, session, "hindI"), u"hindI");
    session.setPasswordField(false);
    EXPECT_EQ(typeInto(client, session, "k"), u"hindIक");
}

TEST_F(InputSessionTest, AClientThatStartsReportingMidWordKeepsTheWord) {
    useSettings({});
    // Reports its text from the third key on, as GTK does once it has learnt
    // that the input method wants it.
    class LateStarter : public ScreenClient {
      public:
        LateStarter() : ScreenClient(Reports::Current) {}
        bool supportsSurroundingText() const override { return ++asked_ > 2; }

      private:
        mutable int asked_ = 0;
    } client;
    InputSession session(u"Hindi", keyboard(), client);
    EXPECT_EQ(typeInto(client, session, "bhaarat"), u"भारत");
}

TEST_F(InputSessionTest, BackspacePassesWhereNothingIsKnownBeforeTheCursor) {
    useSettings({});
    ScreenClient client(ScreenClient::Reports::Current);
    InputSession session(u"Hindi", keyboard(), client);
    session.focusIn();
    EXPECT_FALSE(session.keyPress(keyFor('\b')))
        << "the application joins lines, deletes selections";
    EXPECT_TRUE(session.keyPress(keyFor('k')));
    EXPECT_TRUE(session.keyPress(keyFor('\b')));
    EXPECT_EQ(client.screen(), u"");
}

TEST_F(InputSessionTest, EachLanguageSelectsItselfBeforeItsKeys) {
    useSettings({});
    for (auto reports : {ScreenClient::Reports::Current, ScreenClient::Reports::Nothing}) {
        ScreenClient hindiClient(reports), tamilClient(reports);
        InputSession hindi(u"Hindi", keyboard(), hindiClient),
            tamil(u"Tamil", keyboard(), tamilClient);
        hindi.focusIn();
        EXPECT_TRUE(hindi.keyPress(keyFor('k')));
        EXPECT_TRUE(tamil.keyPress(keyFor('k')));
        EXPECT_TRUE(hindi.keyPress(keyFor('h')));  // a new word: the keyboard lost the last one
        hindiClient.focusOut();
        tamilClient.focusOut();
        EXPECT_EQ(hindiClient.screen(), u"कह") << int(reports);
        EXPECT_EQ(tamilClient.screen(), u"க்") << int(reports);
    }
}

}  // namespace
}  // namespace talvorn::desktop
