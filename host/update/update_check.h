// The weekly update check, run on a thread of its own (Windows only).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace talvorn {

class UpdateJob;

class UpdateCheck {
  public:
    // Shows the service's message and returns when the user has closed it.
    using MessageSink = std::function<void(const std::u16string&)>;

    // Shows the message in an information message box.
    UpdateCheck();
    // Shows the message through showMessage instead (used by a test probe).
    explicit UpdateCheck(MessageSink showMessage);
    UpdateCheck(const UpdateCheck&) = delete;
    UpdateCheck& operator=(const UpdateCheck&) = delete;
    ~UpdateCheck();

    // Starts the worker thread (once; later calls do nothing). It reads and
    // may write *lastUpdateCheckedOn (one aligned 32-bit value); systemVersion
    // is "0103" followed by every keyboard's getSystemVersion text. The
    // service is the built-in host on port 80 unless TALVORN_UPDATE_HOST or
    // TALVORN_UPDATE_PORT say otherwise.
    void start(int32_t* lastUpdateCheckedOn, std::u16string systemVersion);
    // Asks the thread to end (a network wait ends at once, an open message
    // box is closed) and waits at most timeoutMs for it. A thread still
    // running then is abandoned: it no longer touches *lastUpdateCheckedOn
    // and ends with the process.
    void stop(unsigned timeoutMs = 1000);
    // Waits at most timeoutMs for the thread to end by itself, without asking
    // it to; true when no thread is running any more.
    bool waitForEnd(unsigned timeoutMs);

  private:
    MessageSink showMessage_;
    std::shared_ptr<UpdateJob> job_;
    void* thread_ = nullptr;
    unsigned long threadId_ = 0;
};

}  // namespace talvorn
