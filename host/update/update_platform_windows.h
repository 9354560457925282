// The update check's system and network operations on Windows (Winsock).
#pragma once

#include <winsock2.h>

#include "update_check.h"
#include "update_check_flow.h"
#include "update_job.h"

namespace talvorn {

class WinsockUpdatePlatform final : public UpdatePlatform {
  public:
    // An empty sink shows the message in an information message box.
    WinsockUpdatePlatform(const UpdateJob& job, UpdateCheck::MessageSink showMessage);
    WinsockUpdatePlatform(const WinsockUpdatePlatform&) = delete;
    WinsockUpdatePlatform& operator=(const WinsockUpdatePlatform&) = delete;
    ~WinsockUpdatePlatform() override { disconnect(); }

    int32_t currentTime() override;
    std::optional<uint32_t> volumeSerial() override;
    std::optional<WindowsVersion> windowsVersion() override;
    bool connect(const UpdateEndpoint& endpoint) override;
    bool send(std::string_view request) override;
    std::ptrdiff_t receive(std::span<char> piece) override;
    void disconnect() override;
    void showMessage(const std::u16string& text) override;

  private:
    bool openSocket(const UpdateEndpoint& endpoint);
    // Waits in short slices, so that a stop request is noticed, until the
    // socket is readable (or writable) or the deadline passes.
    bool waitUntilReady(bool forWriting, unsigned long long deadline) const;

    const UpdateJob& job_;
    UpdateCheck::MessageSink showMessage_;
    SOCKET socket_ = INVALID_SOCKET;
    bool libraryStarted_ = false;
    unsigned long long responseDeadline_ = 0;
};

}  // namespace talvorn
