// Random and half-valid configuration files and shortcut values, for a bounded time: the
// reader never fails, every shortcut it leaves is one the program can use, and what it
// writes reads back to the same settings.
#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <sstream>
#include <string>

#include "talvorn_ime_settings.h"

namespace talvorn {
namespace {

// A run ends at whichever bound is reached first. The clock is read between rounds, so one slow
// round can overrun the 1500 ms.
constexpr auto kBudget = std::chrono::milliseconds(1500);
constexpr int kMaxRounds = 20000;

const char* const kKeys[] = {"CurrentSelectedKeyboard",
                             "CurrentSelectedLanguage",
                             "LastSelectedKeyboard",
                             "LastSelectedLanguage",
                             "ToggleKey",
                             "KeyboardKey",
                             "HelpKey",
                             "SettingsKey",
                             "MenuKey",
                             "ExitKey",
                             "HideKeyboard",
                             "BlockShortcutKey",
                             "CheckForUpdate",
                             "LastUpdateCheckedOn"};

// The generator is seeded by the test with a fixed number, so a failing run can be repeated with
// the same standard library.
class Fuzzer {
  public:
    explicit Fuzzer(uint32_t seed) : random_(seed) {}

    // The length is drawn from 0 to maxLength inclusive, and the bytes may include NUL, line ends
    // and '='.
    std::string bytes(std::size_t maxLength) {
        std::string text(below(maxLength + 1), '\0');
        for (auto& c : text) c = static_cast<char>(below(256));
        return text;
    }
    // A value that often looks like a real one: flags, "F" and a number, digits, signs.
    std::string value() {
        // The pieces combine into near misses: "F" then "12" gives "F12", "F" then "13" gives
        // "F13", and 4294967296 is 2^32, one more than 32 bits can hold.
        static const char* const pieces[] = {"1", "0", "F",  "f", "12",         "13",          "-",
                                             "+", " ", "\r", "=", "4294967296", "99999999999", "Q"};
        std::string text;
        for (std::size_t n = below(6); n > 0; --n) text += pieces[below(std::size(pieces))];
        // One value in four gets up to 8 random bytes at its end. A line end among them splits the
        // entry in two.
        return below(4) == 0 ? text + bytes(8) : text;
    }
    std::string file() {
        std::string text;
        // A file has 0 to 19 entries. About one in four is raw bytes, and a key may occur more
        // than once.
        for (std::size_t n = below(20); n > 0; --n) {
            switch (below(4)) {
                case 0:
                    text += bytes(40);
                    break;
                default:
                    text += std::string(kKeys[below(std::size(kKeys))]) + "=" + value();
            }
            text += below(3) == 0 ? "\n" : "\r\n";
        }
        return text;
    }

    bool coin() { return below(2) == 0; }

  private:
    // Gives 0 to bound - 1. The bound must be at least 1, because 0 - 1 wraps round to the largest
    // size_t.
    std::size_t below(std::size_t bound) {
        return std::uniform_int_distribution<std::size_t>(0, bound - 1)(random_);
    }
    std::mt19937 random_;
};

// A shortcut the hook can compare and the menu and the file can show.
void expectUsable(const ShortcutKey& key) {
    if (key.isChar) {
        // A character key must fit in one byte and must not be a capital letter, so 'q' passes and
        // 'Q' fails.
        EXPECT_TRUE(key.key >= 0 && key.key <= 255) << key.key;
        EXPECT_FALSE(key.key >= 'A' && key.key <= 'Z') << key.key;
    } else {
        EXPECT_TRUE(key.key >= 112 && key.key <= 123) << key.key;
    }
}

std::string saved(const TalvornIMESettings& settings) {
    std::ostringstream out;
    settings.saveTo(out);
    return out.str();
}

TalvornIMESettings loaded(const std::string& text) {
    // The fixed time keeps the clock out of the comparison between a first and a second load.
    TalvornIMESettings settings("unused.ini", 1700000000);
    std::istringstream in(text);
    settings.loadFrom(in);
    return settings;
}

template <typename Round>
int runFor(Round round) {
    const auto start = std::chrono::steady_clock::now();
    int rounds = 0;
    while (rounds < kMaxRounds && std::chrono::steady_clock::now() - start < kBudget) {
        round();
        ++rounds;
        // An ASSERT inside the lambda leaves just that round, so the loop has to look for the
        // failure itself. Stopping here keeps the report to the first bad input.
        if (::testing::Test::HasFailure()) break;
    }
    return rounds;
}

TEST(SettingsFuzz, AnyFileReadsToUsableSettingsThatWriteAndReadBackUnchanged) {
    Fuzzer fuzzer(20261218);
    const int rounds = runFor([&] {
        const std::string text = fuzzer.file();
        const auto settings = loaded(text);
        for (const ShortcutKey* key :
             {&settings.ToggleKey, &settings.MenuKey, &settings.KeyboardKey, &settings.HelpKey,
              &settings.SettingsKey, &settings.ExitKey}) {
            expectUsable(*key);
        }
        // The random text can't be compared with the output directly, since much of it is not
        // valid. The first saved form is the reference, and loading and saving it again must not
        // change it.
        const std::string first = saved(settings);
        ASSERT_EQ(saved(loaded(first)), first) << "from " << ::testing::PrintToString(text);
    });
    // Without this, a loop that never ran would pass.
    EXPECT_GT(rounds, 0);
}

TEST(SettingsFuzz, RandomBytesNeverStopTheReader) {
    Fuzzer fuzzer(7);
    runFor([&] {
        const std::string written = saved(loaded(fuzzer.bytes(2000)));
        // The count of line ends stays fixed whatever was read, so no stray line end from a value
        // can reach the written file.
        EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 15);
    });
}

TEST(ShortcutFuzz, ParseGivesAUsableShortcutThatItsFileValueReproduces) {
    Fuzzer fuzzer(99);
    runFor([&] {
        const std::string value = fuzzer.coin() ? fuzzer.value() : fuzzer.bytes(12);
        ShortcutKey key;
        // The shortcut starts from a known state, whatever parse makes of the value.
        key.set(true, false, 118, false);
        key.parse(value);
        expectUsable(key);
        if (key.key == '\n') return;  // written as "?" to keep lines apart
        // This one is not set beforehand, so equality shows that the file value alone carries the
        // whole shortcut.
        ShortcutKey reread;
        reread.parse(key.fileValue());
        ASSERT_TRUE(reread.equals(key)) << ::testing::PrintToString(value);
    });
}

}  // namespace
}  // namespace talvorn
