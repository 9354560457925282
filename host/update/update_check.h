// The weekly update check, run on a thread of its own (Windows only).
#pragma once

#include <cstdint>
#include <string>

namespace talvorn {

class UpdateCheck {
public:
    // Starts the worker thread. It reads and may write *lastUpdateCheckedOn
    // (one aligned 32-bit value); systemVersion is "0103" followed by every
    // keyboard's getSystemVersion text.
    void start(int32_t* lastUpdateCheckedOn, std::u16string systemVersion);
    // Waits at most timeoutMs for the thread, then abandons it.
    void stop(unsigned timeoutMs = 1000);
    ~UpdateCheck();

private:
    void* thread_ = nullptr;
};

}  // namespace talvorn
