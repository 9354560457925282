// The state one update-check thread shares with the code that started it.
// Once the starter abandons the job (at exit, when the thread did not end in
// time), the thread never touches the settings field again, so it cannot
// write into a settings object that has been destroyed.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

#include "update_check_flow.h"
#include "update_endpoint.h"

namespace talvorn {

class UpdateJob {
  public:
    UpdateJob(int32_t* lastUpdateCheckedOn, std::u16string systemVersion);

    // The thread's side.
    // The stored time of the last check; nothing without settings or once abandoned.
    std::optional<int32_t> lastCheckedOn();
    // Stores the time unless the job was abandoned.
    void recordCheckedOn(int32_t time);
    const std::u16string& systemVersion() const { return systemVersion_; }
    bool stopRequested() const { return stopRequested_.load(); }

    // The starter's side.
    void requestStop() { stopRequested_.store(true); }
    // After this returns the thread no longer reads or writes the settings field.
    void abandon();

  private:
    std::mutex mutex_;
    int32_t* lastUpdateCheckedOn_;
    bool abandoned_ = false;
    std::atomic<bool> stopRequested_{false};
    const std::u16string systemVersion_;
};

// The whole check on the thread: read the last time, run, record.
void runUpdateJob(UpdateJob& job, UpdatePlatform& platform, const UpdateEndpoint& endpoint);

}  // namespace talvorn
