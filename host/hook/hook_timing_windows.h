// Time spent inside the keyboard hook, for the benchmark: with the environment variable
// TALVORN_HOOK_TIMING naming a file at start, every call is timed and the times are written to
// that file when the hooks are removed. Without it nothing is measured.
#pragma once

#include <windows.h>

#include "keyboard_hook.h"

namespace talvorn {

// Reads the environment variable (once) and prepares the record.
void startHookTiming();
// Writes one line per call: virtual key, injected (0/1), key down (0/1), swallowed (0/1), the
// microseconds inside the hook and the part of them spent in SendInput.
void writeHookTiming();

// Times one call of the hook procedure.
class HookTimer {
  public:
    HookTimer();
    ~HookTimer();
    HookTimer(const HookTimer&) = delete;
    HookTimer& operator=(const HookTimer&) = delete;
    void record(const HookEvent& event, bool swallowed) const;

  private:
    LARGE_INTEGER start_{};
    int64_t outerInjection_ = 0;  // of the call this one runs within (SendInput calls back)
};

// Times one SendInput within the call being timed.
class InjectionTimer {
  public:
    InjectionTimer();
    ~InjectionTimer();
    InjectionTimer(const InjectionTimer&) = delete;
    InjectionTimer& operator=(const InjectionTimer&) = delete;

  private:
    LARGE_INTEGER start_{};
};

}  // namespace talvorn
