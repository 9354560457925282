// The steps of one update check, written against the few operations it needs
// from the system, so that the order of events can be tested without Windows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "update_endpoint.h"
#include "update_request.h"

namespace talvorn {

// Connecting may take this long before the check gives up.
inline constexpr unsigned kUpdateConnectTimeoutMs = 5000;
// Sending the request and receiving the whole answer may take this long.
inline constexpr unsigned kUpdateResponseTimeoutMs = 10000;

// What the check asks of the system and the network.
class UpdatePlatform {
  public:
    virtual ~UpdatePlatform() = default;

    // Seconds since 1970, 32 bits.
    virtual int32_t currentTime() = 0;
    virtual std::optional<uint32_t> volumeSerial() = 0;
    virtual std::optional<WindowsVersion> windowsVersion() = 0;

    // Starts the socket library, resolves the name and connects, within the
    // connect time-out. On failure everything it started is released again.
    virtual bool connect(const UpdateEndpoint& endpoint) = 0;
    virtual bool send(std::string_view request) = 0;
    // Bytes received into piece; 0 when the service closed the connection;
    // negative on an error, at the response time-out or when asked to stop.
    virtual std::ptrdiff_t receive(std::span<char> piece) = 0;
    // Closes the connection and stops the socket library after a connect.
    virtual void disconnect() = 0;

    // Shows the service's message; returns when the user has closed it.
    virtual void showMessage(const std::u16string& text) = 0;
};

// Receives until the service closes, an error, or the response limit.
std::string receiveUpdateResponse(UpdatePlatform& platform);

// Runs one check. Once it has connected and the answer is in, recordCheckedOn
// gets the time read at its start, before any message is shown: leaving the
// program while the message is open must not bring it back at the next start.
// Returns that time, or nothing when the check was not due or never connected.
std::optional<int32_t> runUpdateCheck(
    UpdatePlatform& platform, int32_t lastCheckedOn, std::u16string_view systemVersion,
    const UpdateEndpoint& endpoint,
    const std::function<void(int32_t checkedOn)>& recordCheckedOn = {});

}  // namespace talvorn
