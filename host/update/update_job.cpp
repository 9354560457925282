#include "update_job.h"

#include <utility>

namespace talvorn {

UpdateJob::UpdateJob(int32_t* lastUpdateCheckedOn, std::u16string systemVersion)
    : lastUpdateCheckedOn_(lastUpdateCheckedOn), systemVersion_(std::move(systemVersion)) {}

std::optional<int32_t> UpdateJob::lastCheckedOn() {
    std::lock_guard lock(mutex_);
    if (abandoned_ || lastUpdateCheckedOn_ == nullptr) return std::nullopt;
    // The user-interface thread reads and writes the field without a lock;
    // this side at least touches it as one aligned 32-bit value.
    return std::atomic_ref<int32_t>(*lastUpdateCheckedOn_).load(std::memory_order_relaxed);
}

void UpdateJob::recordCheckedOn(int32_t time) {
    std::lock_guard lock(mutex_);
    if (abandoned_ || lastUpdateCheckedOn_ == nullptr) return;
    std::atomic_ref<int32_t>(*lastUpdateCheckedOn_).store(time, std::memory_order_relaxed);
}

void UpdateJob::abandon() {
    std::lock_guard lock(mutex_);
    abandoned_ = true;
}

void runUpdateJob(UpdateJob& job, UpdatePlatform& platform, const UpdateEndpoint& endpoint) {
    std::optional<int32_t> last = job.lastCheckedOn();
    if (!last) return;
    runUpdateCheck(platform, *last, job.systemVersion(), endpoint,
                   [&job](int32_t checkedOn) { job.recordCheckedOn(checkedOn); });
}

}  // namespace talvorn
