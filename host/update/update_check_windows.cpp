/*
 * Runs the update check on its own Win32 thread and ends it in bounded time. Starter and thread
 * share the job through a shared pointer, so it outlives whichever side finishes first. Stopping
 * sets a flag in the job, posts close messages to the thread's windows and waits; a thread that
 * outlasts the deadline is cut off from the settings field.
 */
#include <windows.h>

#include <algorithm>
#include <utility>

#include "update_check.h"
#include "update_endpoint.h"
#include "update_job.h"
#include "update_platform_windows.h"

namespace talvorn {

namespace {

// How often stop() closes the thread's windows again while it waits (a
// message box may open just after the first round).
constexpr DWORD kStopSliceMs = 50;

// Holds copies of all the thread needs, so an abandoned thread never reaches back into a destroyed
// UpdateCheck.
struct ThreadStart {
    std::shared_ptr<UpdateJob> job;
    UpdateCheck::MessageSink showMessage;
    UpdateEndpoint endpoint;
};

DWORD WINAPI updateCheckThread(void* parameter) {
    std::unique_ptr<ThreadStart> start(static_cast<ThreadStart*>(parameter));
    try {
        WinsockUpdatePlatform platform(*start->job, start->showMessage);
        runUpdateJob(*start->job, platform, start->endpoint);
    } catch (...) {
        // Out of memory on this thread ends the check; the program goes on.
    }
    return 0;
}

BOOL CALLBACK closeWindow(HWND window, LPARAM) {
    PostMessageW(window, WM_CLOSE, 0, 0);
    return TRUE;
}

}  // namespace

UpdateCheck::UpdateCheck() = default;

UpdateCheck::UpdateCheck(MessageSink showMessage) : showMessage_(std::move(showMessage)) {}

UpdateCheck::~UpdateCheck() {
    stop(0);
}

void UpdateCheck::start(int32_t* lastUpdateCheckedOn, std::u16string systemVersion) {
    // The job is never reset, so this also refuses a start after stop() or after a failed thread
    // creation.
    if (job_) return;
    job_ = std::make_shared<UpdateJob>(lastUpdateCheckedOn, std::move(systemVersion));
    auto start = std::make_unique<ThreadStart>(
        ThreadStart{job_, showMessage_, updateEndpointFromEnvironment()});
    DWORD id = 0;
    HANDLE thread = CreateThread(nullptr, 0, updateCheckThread, start.get(), 0, &id);
    if (thread == nullptr) return;
    start.release();  // the thread owns it now
    thread_ = thread;
    threadId_ = id;
}

void UpdateCheck::stop(unsigned timeoutMs) {
    if (thread_ == nullptr) return;
    job_->requestStop();
    const ULONGLONG deadline = GetTickCount64() + timeoutMs;
    bool finished = false;
    for (;;) {
        EnumThreadWindows(threadId_, closeWindow, 0);
        ULONGLONG now = GetTickCount64();
        // With a timeout of 120 ms the waits are about 50, 50 and 20 ms; with 0 there is one
        // closing round and one look at the thread.
        DWORD slice = now >= deadline
                          ? 0
                          : static_cast<DWORD>(std::min<ULONGLONG>(kStopSliceMs, deadline - now));
        finished = WaitForSingleObject(thread_, slice) == WAIT_OBJECT_0;
        if (finished || GetTickCount64() >= deadline) break;
    }
    if (!finished) job_->abandon();
    // This releases only the handle; an abandoned thread runs on.
    CloseHandle(thread_);
    thread_ = nullptr;
}

bool UpdateCheck::waitForEnd(unsigned timeoutMs) {
    // The handle stays open even when the thread has ended; stop() closes it.
    return thread_ == nullptr || WaitForSingleObject(thread_, timeoutMs) == WAIT_OBJECT_0;
}

}  // namespace talvorn
