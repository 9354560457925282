#include "hook_watchdog.h"

namespace talvorn {

bool hooksMissedInput(uint32_t now, uint32_t lastInput, uint32_t lastSeenByHooks) {
    // Differences of the wrapping clock, read as signed distances.
    const auto unseenFor = static_cast<int32_t>(lastInput - lastSeenByHooks);
    const auto age = static_cast<int32_t>(now - lastInput);
    return unseenFor > static_cast<int32_t>(kInputClockSlackMs) &&
           age >= static_cast<int32_t>(kMissedInputAgeMs);
}

}  // namespace talvorn
