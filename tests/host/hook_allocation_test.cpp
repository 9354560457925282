// The character path of the hook allocates nothing on the host side: counted with a global
// operator new that tallies while a key is being handled.
#include <gtest/gtest.h>

#include "../support/allocation_count.h"
#include "counting_loader.h"
#include "ime_keyboard.h"
#include "keyboard_hook.h"

namespace talvorn {
namespace {

using testing::allocationCount;
using testing::countingAllocations;
using testing::CountingLoader;
using testing::fixturePath;

// Translates every letter key to its lower-case letter and only counts what it is given.
class QuietPlatform : public HookPlatform {
  public:
    void readKeyState(KeyStateArray& state) override { state.fill(0); }
    WindowId foregroundWindow() override { return 1; }
    WindowId focusWindow(WindowId) override { return 2; }
    std::size_t processName(WindowId, std::span<char16_t, kProcessNameUnits> name) override {
        name[0] = u'x';
        return 1;
    }
    DeletionGranularity platformGranularity() override { return DeletionGranularity::Cluster; }
    int translate(uint32_t virtualKey, uint32_t, const KeyStateArray&, WindowId,
                  std::span<char16_t, kTranslationUnits> buffer) override {
        buffer[0] = static_cast<char16_t>(virtualKey + 32);
        return 1;
    }
    std::size_t sendInput(std::span<const KeyEvent> batch) override {
        ++batches;
        events += batch.size();
        return batch.size();
    }
    void setForegroundWindow(WindowId) override {}
    void postCommand(HostCommand) override {}

    int batches = 0;
    std::size_t events = 0;
};

class NoToggle : public LanguageToggle {
  public:
    void toggleLanguage() override {}
};

TEST(HookAllocation, TypingThroughAPluginAllocatesNothing) {
    CountingLoader loader;
    KeyboardManager manager(loader);
    auto keyboard = std::make_unique<ImeKeyboard>();
    ASSERT_TRUE(keyboard->load(loader.load(fixturePath("fixture_complete"))));
    manager.addKeyboard(std::move(keyboard));
    QuietPlatform platform;
    TalvornIMESettings settings("unused.ini", 0);
    NoToggle toggle;
    KeyboardHook hook(platform, manager, settings, toggle);

    countingAllocations = true;
    static int* volatile probe = nullptr;
    probe = new int(1);  // the tally does see the host's allocations
    delete probe;
    ASSERT_EQ(allocationCount.exchange(0), 1);
    for (uint32_t key = 'A'; key <= 'Z'; ++key) {
        EXPECT_EQ(hook.onKeyEvent(HookEvent{0, kWmKeyDown, key, 0, 0}), HookVerdict::Swallow);
    }
    countingAllocations = false;
    EXPECT_EQ(allocationCount.load(), 0);
    EXPECT_EQ(platform.batches, 26);
    EXPECT_EQ(platform.events, 52u);
}

}  // namespace
}  // namespace talvorn
