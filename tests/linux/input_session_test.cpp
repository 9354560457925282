// Typing through the real keyboard library into simulated clients: one that
// reports its text as it is, one whose report lags behind (as fast typing
// leaves it), and one that reports nothing and gets the preedit.
#include "input_session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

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
bool isHigh(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

// The units of the last `count` characters before `end`, or of the last
// `count` units where the client counts units.
size_t unitsBefore(const std::u16string& text, size_t end, int count, bool units) {
    size_t start = end;
    for (int i = 0; i < count && start > 0; ++i)
        start -= !units && start >= 2 && isLow(text[start - 1]) && isHigh(text[start - 2]) ? 2 : 1;
    return end - start;
}

bool hasHalfCharacter(const std::u16string& text) {
    for (size_t i = 0; i < text.size(); ++i) {
        if (isHigh(text[i]) && (i + 1 == text.size() || !isLow(text[i + 1]))) return true;
        if (isLow(text[i]) && (i == 0 || !isHigh(text[i - 1]))) return true;
    }
    return false;
}

int charactersIn(std::u16string_view text) {
    return int(std::count_if(text.begin(), text.end(), [](char16_t u) { return !isLow(u); }));
}

// A text field with a cursor. It counts its cursor and the deletions it is
// asked for in characters, as GTK does, or in UTF-16 units, as Qt 5 does, and
// commits a shown preedit itself on focus out. Its reports are current, lag
// three changes behind (as fast typing leaves them), never come (an empty field
// whose text IBus never sends), or it has no capability at all.
class ScreenClient : public Client {
  public:
    enum class Reports { Current, Behind, Never, Nothing };
    static constexpr size_t kLag = 3;  // changes of the text, for Behind
    enum class Counts { Characters, Units };
    explicit ScreenClient(Reports reports, Counts counts = Counts::Characters)
        : reports_(reports), counts_(counts) {}

    bool supportsSurroundingText() const override { return reports_ != Reports::Nothing; }
    SurroundingText surroundingText() const override {
        if (reports_ == Reports::Nothing || (reports_ == Reports::Never && !clicked_)) return {};
        if (reports_ != Reports::Behind) return report();
        return history_.size() > kLag ? history_[history_.size() - 1 - kLag] : SurroundingText{};
    }
    void deleteBeforeCursor(int count) override {
        size_t units = unitsBefore(screen_, cursor_, count, counts_ == Counts::Units);
        screen_.erase(cursor_ - units, units);
        cursor_ -= units;
        changed();
    }
    void commit(const std::u16string& text) override {
        screen_.insert(cursor_, text);
        cursor_ += text.size();
        changed();
    }
    void showPreedit(const std::u16string& text) override { preedit_ = text; }

    // What the application does with a key the input method lets through.
    void applicationKey(const KeyPress& key) {
        if (key.ctrl || key.alt) return;
        if (key.keyval == kBackSpace) {
            size_t units = unitsBefore(screen_, cursor_, 1, false);
            screen_.erase(cursor_ - units, units);
            cursor_ -= units;
            changed();
        } else if (key.keyval == kReturn) {
            commit(u"\n");
        } else if (key.character >= 32 && key.character < 127) {
            commit(std::u16string(1, char16_t(key.character)));
        }
    }
    // A click before the character at this offset (counted in characters). A
    // field that never reported reports now: its cursor moved.
    void clickAt(int characters) {
        clicked_ = true;
        cursor_ = 0;
        for (int i = 0; i < characters && cursor_ < screen_.size(); ++i)
            cursor_ += isHigh(screen_[cursor_]) && cursor_ + 1 < screen_.size() ? 2 : 1;
        changed();
    }
    void focusOut() { commit(std::exchange(preedit_, u"")); }
    const std::u16string& screen() const { return screen_; }
    const std::u16string& preedit() const { return preedit_; }

  private:
    SurroundingText report() const {
        int cursor = counts_ == Counts::Units
                         ? int(cursor_)
                         : charactersIn(std::u16string_view(screen_).substr(0, cursor_));
        return {screen_, cursor, cursor};
    }
    void changed() { history_.push_back(report()); }

    Reports reports_;
    Counts counts_;
    std::u16string screen_;
    size_t cursor_ = 0;
    std::u16string preedit_;
    std::vector<SurroundingText> history_;
    bool clicked_ = false;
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
        press(client, session, keys);
        session.focusOut();
        client.focusOut();
        return client.screen();
    }
    static void press(ScreenClient& client, InputSession& session, std::string_view keys) {
        for (char key : keys) {
            if (key >= 'A' && key <= 'Z') {
                EXPECT_FALSE(session.keyPress({kShift, 0, false, false, false}));
            }
            KeyPress press = keyFor(key);
            if (!session.keyPress(press)) client.applicationKey(press);
            EXPECT_FALSE(hasHalfCharacter(client.screen()))
                << "after " << key << ": " << talvorn::testing::describe(client.screen());
        }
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
        {"Modi keys that replace",     u"Marathi Modi", "kaaSh khaa",            false},
    };
    // clang-format on
    for (bool smart : {false, true}) {
        useSettings({.smartBackspace = smart});
        for (const TypingCase& c : cases) {
            if (c.smartBackspace != smart) continue;
            std::u16string expected =
                talvorn::testing::typed(c.language, c.keys, {.smartBackspace = smart});
            for (auto reports : {ScreenClient::Reports::Current, ScreenClient::Reports::Behind,
                                 ScreenClient::Reports::Never, ScreenClient::Reports::Nothing}) {
                for (auto counts :
                     {ScreenClient::Counts::Characters, ScreenClient::Counts::Units}) {
                    ScreenClient client(reports, counts);
                    InputSession session(c.language, keyboard(), client);
                    std::u16string actual = typeInto(client, session, c.keys);
                    EXPECT_EQ(actual, expected) << c.name << " with a client that reports "
                                                << int(reports) << " and counts " << int(counts)
                                                << ": " << talvorn::testing::describe(actual);
                }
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

// Firefox loses the capability after the first key of a window; any client may
// gain it in the middle of a word.
TEST_F(InputSessionTest, AChangeOfPathInTheMiddleOfAWordKeepsTheWord) {
    useSettings({});
    class Changing : public ScreenClient {
      public:
        Changing(int keys, bool gains)
            : ScreenClient(Reports::Current), keys_(keys), gains_(gains) {}
        bool supportsSurroundingText() const override { return (++asked_ > keys_) == gains_; }

      private:
        int keys_;
        bool gains_;
        mutable int asked_ = 0;
    };
    struct Case {
        int keys;
        bool gains;
        std::u16string language;
        std::string typed;
    };
    const Case cases[] = {{1, false, u"Hindi", "hindI"},
                          {3, false, u"Hindi", "bhaarat kShatriya"},
                          {1, false, u"Marathi Modi", "kaaSh"},
                          {2, true, u"Hindi", "bhaarat"},
                          {1, true, u"Marathi Modi", "maraaThI"}};
    for (const Case& c : cases) {
        Changing client(c.keys, c.gains);
        InputSession session(c.language, keyboard(), client);
        std::u16string expected = talvorn::testing::typed(c.language, c.typed, {});
        EXPECT_EQ(typeInto(client, session, c.typed), expected)
            << c.typed << (c.gains ? " gaining" : " losing") << " the capability after " << c.keys;
    }
}

// IBus sends an empty field's text only once it changes, so nothing reports
// it before the first key.
TEST_F(InputSessionTest, AnEmptyFieldIsTypedIntoDirectlyFromTheFirstKey) {
    useSettings({});
    ScreenClient client(ScreenClient::Reports::Never);
    InputSession session(u"Hindi", keyboard(), client);
    session.focusIn();
    press(client, session, "hindI");
    EXPECT_EQ(client.preedit(), u"");
    EXPECT_EQ(client.screen(), u"हिंदी");
}

// Qt and LibreOffice send no reset on a click; they report the moved cursor.
TEST_F(InputSessionTest, ANewWordBeginsAfterAResetOrWhereTheReportedTextNoLongerEndsWithTheWord) {
    useSettings({});
    for (auto counts : {ScreenClient::Counts::Characters, ScreenClient::Counts::Units}) {
        for (auto [click, reports] : {std::pair{true, ScreenClient::Reports::Current},
                                      std::pair{true, ScreenClient::Reports::Never},
                                      std::pair{false, ScreenClient::Reports::Current}}) {
            ScreenClient client(reports, counts);
            InputSession session(u"Hindi", keyboard(), client);
            session.focusIn();
            press(client, session, "namaste bhaarat");
            if (click)
                client.clickAt(6);
            else
                session.clientReset();
            press(client, session, "k");
            EXPECT_EQ(client.screen(), click ? u"नमस्तेक भारत" : u"नमस्ते भारतक")
                << (click ? "click" : "reset") << ", reporting " << int(reports) << ", counting "
                << int(counts);
        }
        ScreenClient client(ScreenClient::Reports::Current, counts);
        InputSession session(u"Marathi Modi", keyboard(), client);
        session.focusIn();
        press(client, session, "kaaSh kaa");
        client.clickAt(2);
        press(client, session, "h");
        EXPECT_EQ(client.screen(), talvorn::testing::typed(u"Marathi Modi", "kaa", {}) +
                                       talvorn::testing::typed(u"Marathi Modi", "h", {}) +
                                       talvorn::testing::typed(u"Marathi Modi", "Sh kaa", {}))
            << "Modi, counting " << int(counts);
    }
    ScreenClient client(ScreenClient::Reports::Nothing);
    InputSession session(u"Hindi", keyboard(), client);
    session.focusIn();
    press(client, session, "k");
    session.clientReset();
    client.focusOut();  // the client commits the preedit on a reset
    press(client, session, "h");
    client.focusOut();
    EXPECT_EQ(client.screen(), u"कह");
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

// A widget that reports nothing, in a window whose one input context keeps
// the report of the widget that had the focus before (fcitx5-qt): the report
// never changes, and a deletion of characters is turned into UTF-16 units
// against its text (and dropped where that text is too short).
class StaleReportClient : public ScreenClient {
  public:
    explicit StaleReportClient(SurroundingText stale)
        : ScreenClient(Reports::Current, Counts::Units), stale_(std::move(stale)) {}
    SurroundingText surroundingText() const override { return stale_; }
    void deleteBeforeCursor(int count) override {
        std::u16string before = textBeforeCursor(stale_, Counting::Characters);
        if (count <= charactersIn(before))
            ScreenClient::deleteBeforeCursor(int(unitsBefore(before, before.size(), count, false)));
    }

  private:
    SurroundingText stale_;
};

TEST_F(InputSessionTest, AReportThatNeverShowsTheTypingGetsNoDeletionsOfLettersOfTwoUnits) {
    const std::u16string modi = talvorn::testing::typed(u"Marathi Modi", "maraaThI ", {});
    // clang-format off
    const std::pair<std::u16string, std::string> cases[] = {
        {u"Marathi Modi", "maraaThI namaskaar"},
        {u"Marathi Modi", "kaaSh khaa"},
        {u"Marathi Modi", "maraaThI \b\b"},
        {u"Sora",         "sora kaaga"},
    };
    // clang-format on
    for (bool smart : {false, true}) {
        useSettings({.smartBackspace = smart});
        for (const auto& [language, keys] : cases) {
            // The other widget's text, with the cursor at its end in characters.
            StaleReportClient client({modi, charactersIn(modi), charactersIn(modi)});
            InputSession session(language, keyboard(), client);
            EXPECT_EQ(typeInto(client, session, keys),
                      talvorn::testing::typed(language, keys, {.smartBackspace = smart}))
                << keys << (smart ? " with" : " without") << " smart Backspace";
        }
    }
}

// The first word after the focus came shows how the client follows it; the
// next is typed into the text.
TEST_F(InputSessionTest, AReportThatShowsTheTypingTakesLettersOfTwoUnitsDirectly) {
    useSettings({});
    for (auto counts : {ScreenClient::Counts::Characters, ScreenClient::Counts::Units}) {
        ScreenClient client(ScreenClient::Reports::Current, counts);
        InputSession session(u"Marathi Modi", keyboard(), client);
        session.focusIn();
        press(client, session, "maraaThI na");
        EXPECT_EQ(client.preedit(), u"") << int(counts);
        EXPECT_EQ(client.screen(), talvorn::testing::typed(u"Marathi Modi", "maraaThI na", {}))
            << int(counts);
    }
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
