/*
 * Measures how long each keyboard hook call takes and how much of that is spent injecting keys. A
 * HookTimer spans the call, InjectionTimers inside it add to a shared tick total, and record
 * stores both figures in a fixed array. Nothing is written to disk until writeHookTiming, so file
 * access does not distort the figures. Without the environment variable the timers do nothing.
 */
#include "hook_timing_windows.h"

#include <array>
#include <cstdio>

namespace talvorn {

namespace {

struct Sample {
    uint16_t virtualKey;
    uint8_t flags;  // 1 injected, 2 key down, 4 swallowed
    int64_t ticks;
    int64_t injectionTicks;
};

bool gTimingStarted = false;
bool gTimingEnabled = false;
wchar_t gTimingPath[MAX_PATH] = {};
LARGE_INTEGER gFrequency{};
// Room for a benchmark run; later calls are not recorded.
std::array<Sample, 1 << 14> gSamples;
std::size_t gSampleCount = 0;
int64_t gInjectionTicks = 0;  // in SendInput during the current call

int64_t now() {
    LARGE_INTEGER counter;
    QueryPerformanceCounter(&counter);
    return counter.QuadPart;
}

}  // namespace

void startHookTiming() {
    if (gTimingStarted) return;
    gTimingStarted = true;
    // The result is 0 when the variable is unset or empty, and at least MAX_PATH when the path
    // does not fit; both leave timing off.
    const DWORD length = GetEnvironmentVariableW(L"TALVORN_HOOK_TIMING", gTimingPath, MAX_PATH);
    gTimingEnabled = length > 0 && length < MAX_PATH;
    if (gTimingEnabled) QueryPerformanceFrequency(&gFrequency);
}

// Replaces the file with all samples so far, since the count is never reset. At 10,000,000 ticks
// per second, 2,500 ticks are written as 250.00 microseconds.
void writeHookTiming() {
    if (!gTimingEnabled || gFrequency.QuadPart == 0) return;
    HANDLE file = CreateFileW(gTimingPath, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return;
    for (std::size_t i = 0; i < gSampleCount; ++i) {
        const Sample& sample = gSamples[i];
        char line[80];
        const double perTick = 1e6 / double(gFrequency.QuadPart);
        const int length =
            std::snprintf(line, sizeof(line), "%u %d %d %d %.2f %.2f\n", sample.virtualKey,
                          sample.flags & 1, (sample.flags >> 1) & 1, (sample.flags >> 2) & 1,
                          perTick * double(sample.ticks), perTick * double(sample.injectionTicks));
        DWORD written = 0;
        if (length > 0) WriteFile(file, line, static_cast<DWORD>(length), &written, nullptr);
    }
    CloseHandle(file);
}

// SendInput can re-enter the hook, so the outer call's total is set aside here and put back by the
// destructor.
HookTimer::HookTimer() {
    if (!gTimingEnabled) return;
    outerInjection_ = gInjectionTicks;
    gInjectionTicks = 0;
    start_.QuadPart = now();
}

HookTimer::~HookTimer() {
    if (gTimingEnabled) gInjectionTicks = outerInjection_;
}

InjectionTimer::InjectionTimer() {
    if (gTimingEnabled) start_.QuadPart = now();
}

InjectionTimer::~InjectionTimer() {
    if (gTimingEnabled) gInjectionTicks += now() - start_.QuadPart;
}

// Must run before the timer is destroyed, while the injection total is still this call's. A
// swallowed, non-injected key press gets flags 2 + 4 = 6.
void HookTimer::record(const HookEvent& event, bool swallowed) const {
    if (!gTimingEnabled || gSampleCount == gSamples.size()) return;
    const int64_t end = now();
    const bool down = event.message == kWmKeyDown || event.message == kWmSysKeyDown;
    const auto flags = static_cast<uint8_t>(((event.flags & kFlagInjected) != 0 ? 1 : 0) |
                                            (down ? 2 : 0) | (swallowed ? 4 : 0));
    gSamples[gSampleCount++] = Sample{static_cast<uint16_t>(event.virtualKey), flags,
                                      end - start_.QuadPart, gInjectionTicks};
}

}  // namespace talvorn
