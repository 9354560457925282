// Time spent inside the keyboard hook, for the benchmark: with the environment variable
// TALVORN_HOOK_TIMING naming a file at start, every call is timed and the times are written to
// that file when the hooks are removed. Without it nothing is measured.
#pragma once

#include <windows.h>

#include "keyboard_hook.h"

namespace talvorn {

// Reads the environment variable (once) and prepares the record.
void startHookTiming();
// Writes one line per call: virtual key, injected (0/1), key down (0/1), swallowed (0/1) and
// the microseconds inside the hook.
void writeHookTiming();

class HookTimer {
  public:
    HookTimer();
    void record(const HookEvent& event, bool swallowed) const;

  private:
    LARGE_INTEGER start_{};
};

}  // namespace talvorn
