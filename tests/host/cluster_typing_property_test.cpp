// Random words typed through the hook and the real plug-in into an application whose
// Backspace deletes Unicode's clusters. Without clicks they come out as in a text box that
// deletes units; after a click the text before it stays whatever the keys are.
#include <gtest/gtest.h>

#include <random>

#include "counting_loader.h"
#include "host_fakes.h"
#include "ime_keyboard.h"
#include "keyboard_hook.h"
#include "unicode_clusters.h"

namespace talvorn {
namespace {

// Types the same random keys through two Desk objects, one whose Backspace deletes a single unit
// and one whose Backspace deletes a whole cluster, and compares their screens. A key the hook
// swallows reaches the screen as injected events, while a key it passes is appended by type()
// itself. The second test needs no reference Desk: it copies the screen, clicks, types, and
// expects the copy to remain as the prefix.
constexpr uint8_t kShift = 0x10;
constexpr uint32_t kMinusKey = 0xBD;

class NoToggle : public LanguageToggle {
  public:
    void toggleLanguage() override {}
};

// The hook with the plug-in in one language, typing into the fake platform's screen.
class Desk {
  public:
    // Without clusters the fake keeps its defaults and serves as the reference. With them, window
    // 1, the fake's default foreground window, gets a process name, and a Backspace cuts at the
    // last cluster. The fake's reported granularity stays Unit either way, so the process name is
    // the difference the hook can query.
    Desk(std::u16string_view language, const testing::UnicodeClusters* clusters) {
        auto keyboard = std::make_unique<ImeKeyboard>();
        EXPECT_TRUE(keyboard->load(loader_.load(TALVORN_PLUGIN_PATH)));
        manager_.addKeyboard(std::move(keyboard));
        manager_.selectKeyboard(u"Talvorn Indic", std::u16string(language));
        // Virtual keys of letters equal the capitals, so 'a' (97) is stored under 65. The fake
        // upper-cases a to z under Shift, but the underscore needs its own shifted entry below.
        for (char16_t c = u'a'; c <= u'z'; ++c) platform.layout[c - 32] = std::u16string(1, c);
        platform.layout[0x20] = u" ";
        platform.layout[kMinusKey] = u"-";
        platform.shiftedLayout[kMinusKey] = u"_";
        if (clusters == nullptr) return;
        platform.processes[1] = u"EXCEL.EXE";
        platform.lastPieceStart = [clusters](std::u16string_view text) {
            return clusters->lastClusterStart(text);
        };
    }

    void type(std::string_view keys) {
        for (const char key : keys) {
            const bool shift = (key >= 'A' && key <= 'Z') || key == '_';
            // A lower-case 'k' (107) becomes key 75; capitals and the space already equal their
            // virtual key.
            uint32_t virtualKey = static_cast<uint32_t>(key >= 'a' && key <= 'z' ? key - 32 : key);
            if (key == '-' || key == '_') virtualKey = kMinusKey;
            if (shift) platform.press(kShift);
            // Pass means the application would receive the key itself, which the fake does not
            // simulate, so the character is added here.
            if (hook_.onKeyEvent(HookEvent{0, kWmKeyDown, virtualKey, 0, 0}) == HookVerdict::Pass) {
                platform.screen.push_back(char16_t(key));
            }
            platform.release(kShift);
        }
    }
    void click() { hook_.onMouseButton(); }

    testing::FakeHookPlatform platform;

  private:
    // The loader stands before the manager because members are destroyed in reverse order, and a
    // library released with its keyboard still lowers the loader's counter. For the same reason
    // hook_ comes last, after everything it refers to.
    testing::CountingLoader loader_;
    KeyboardManager manager_{loader_};
    TalvornIMESettings settings_{"unused.ini", 0};
    NoToggle toggle_;
    KeyboardHook hook_{platform, manager_, settings_, toggle_};
};

// With 300 words for each of these 18 languages, one test types 5400 words.
constexpr std::u16string_view kLanguages[] = {
    u"Hindi",    u"Marathi",  u"Sanskrit", u"Bengali", u"Assamese",     u"Odia",
    u"Gujarati", u"Telugu",   u"Kannada",  u"Tamil",   u"Malayalam",    u"Punjabi",
    u"Nepali",   u"Kashmiri", u"Sindhi",   u"Meitei",  u"Marathi Modi", u"Sora",
};

std::string randomKeys(std::mt19937& random, std::size_t count) {
    static constexpr std::string_view kKeys = "aeiouAEIOUkgcjtdnpbmyrlvwshTDNSRLMHqxfzZX_-";
    std::string keys;
    for (std::size_t i = 0; i < count; ++i) keys += kKeys[random() % kKeys.size()];
    return keys;
}

class ClusterTypingProperty : public ::testing::Test {
  protected:
    void SetUp() override {
        clusters = testing::UnicodeClusters::instance();
        ASSERT_NE(clusters, nullptr) << "cannot read /usr/share/unicode: install unicode-data";
    }
    const testing::UnicodeClusters* clusters = nullptr;
    // Each run draws new words, so the failure messages print the seed needed to repeat them.
    const unsigned seed = std::random_device{}();
};

TEST_F(ClusterTypingProperty, WordsComeOutAsInATextBoxThatDeletesUnits) {
    std::mt19937 random(seed);
    for (const std::u16string_view language : kLanguages) {
        Desk units(language, nullptr);
        Desk cells(language, clusters);
        for (int word = 0; word < 300; ++word) {
            // A letter first: a sign at the start of a word has nothing to belong to.
            const std::string keys = "k" + randomKeys(random, 1 + random() % 7) + " ";
            const std::size_t before = units.platform.screen.size();
            units.type(keys);
            cells.type(keys);
            ASSERT_EQ(cells.platform.screen, units.platform.screen)
                << "seed " << seed << ", keys '" << keys << "' from unit " << before;
            // The length was taken before this word, so clearing happens only after the comparison
            // and between words.
            if (before > 200) {
                units.platform.screen.clear();
                cells.platform.screen.clear();
            }
        }
    }
}

TEST_F(ClusterTypingProperty, TextBeforeAClickIsNeverLost) {
    std::mt19937 random(seed);
    for (const std::u16string_view language : kLanguages) {
        Desk cells(language, clusters);
        for (int word = 0; word < 300; ++word) {
            const std::u16string before = cells.platform.screen;
            const std::string keys = randomKeys(random, 1 + random() % 6);
            cells.click();
            cells.type(keys);
            // If the screen became shorter than the copy, substr returns less text and the
            // comparison fails.
            ASSERT_EQ(cells.platform.screen.substr(0, before.size()), before)
                << "seed " << seed << ", keys '" << keys << "' after a click";
            if (before.size() > 200) cells.platform.screen.clear();
        }
    }
}

}  // namespace
}  // namespace talvorn
