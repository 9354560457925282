// Windows removes a low-level hook without a word when one call takes too long. The watchdog
// compares the time of the last input with the last event the hooks saw: input that they
// missed means they are gone and must be installed again.
#pragma once

#include <cstdint>

namespace talvorn {

inline constexpr uint32_t kHookWatchdogIntervalMs = 2000;
// Input this old that the hooks have not seen was missed (not merely still on its way).
inline constexpr uint32_t kMissedInputAgeMs = 500;
// The two times come from different calls; a difference this small is the same event.
inline constexpr uint32_t kInputClockSlackMs = 250;

// All three are readings of the 32-bit millisecond clock (GetTickCount), which wraps.
bool hooksMissedInput(uint32_t now, uint32_t lastInput, uint32_t lastSeenByHooks);

}  // namespace talvorn
