// When the watchdog installs the hooks again.
#include "hook_watchdog.h"

#include <gtest/gtest.h>

namespace talvorn {
namespace {

// Runs hooksMissedInput over a table of 32-bit clock readings, each with its expected verdict, and
// names the row that fails.
TEST(HookWatchdog, ReinstallsOnlyForInputTheHooksMissed) {
    struct Row {
        const char* name;
        uint32_t now, lastInput, lastSeen;
        bool missed;
    };
    // In the wrap rows the input is 0x200 - 0xFFFFFF00 = 0x300, or 768 ticks old in unsigned
    // arithmetic, against 200 for the input still on its way.
    const Row rows[] = {
        {"the hooks saw the last input", 10000, 9000, 9001, false},
        {"seen a little before the input time", 10000, 9000, 8900, false},
        {"input after the last event seen", 10000, 9000, 5000, true},
        {"such input, but still on its way", 10000, 9800, 5000, false},
        {"no input at all since start", 10000, 0, 0, false},
        {"across the wrap of the clock", 0x00000200, 0xFFFFFF00, 0xFFFF0000, true},
        {"seen across the wrap", 0x00000200, 0xFFFFFF00, 0x00000010, false},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(hooksMissedInput(row.now, row.lastInput, row.lastSeen), row.missed) << row.name;
    }
}

}  // namespace
}  // namespace talvorn
