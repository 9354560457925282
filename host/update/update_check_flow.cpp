/*
 * Carries one update check from the due test to the message, using the platform interface for
 * everything outside the program. The request is built before connecting, the answer is collected
 * up to a limit, and the time is recorded before the user sees anything.
 */
#include "update_check_flow.h"

#include <algorithm>
#include <array>

#include "update_response.h"

namespace talvorn {

std::string receiveUpdateResponse(UpdatePlatform& platform) {
    ResponseBuffer response;
    std::array<char, kUpdateReceivePiece> piece{};
    for (;;) {
        std::ptrdiff_t received = platform.receive(piece);
        // A close and an error end the loop alike; the bytes received so far are kept and judged.
        if (received <= 0) break;
        auto size = std::min(static_cast<std::size_t>(received), piece.size());
        if (!response.append(std::string_view(piece.data(), size))) break;
    }
    return response.bytes();
}

std::optional<int32_t> runUpdateCheck(UpdatePlatform& platform, int32_t lastCheckedOn,
                                      std::u16string_view systemVersion,
                                      const UpdateEndpoint& endpoint,
                                      const std::function<void(int32_t)>& recordCheckedOn) {
    const int32_t now = platform.currentTime();
    if (!isUpdateCheckDue(now, lastCheckedOn)) return std::nullopt;

    const std::string request = buildUpdateRequest(
        endpoint.hostHeader(), systemVersionField(systemVersion),
        volumeSerialField(platform.volumeSerial()), windowsVersionField(platform.windowsVersion()));
    // Returning here skips the recording, so the check is still due next time.
    if (!platform.connect(endpoint)) return std::nullopt;

    // A failed send still lets whatever the service said be read and judged.
    platform.send(request);
    const std::string response = receiveUpdateResponse(platform);
    // Done before the message, which may stay open for as long as the user likes.
    platform.disconnect();

    if (recordCheckedOn) recordCheckedOn(now);
    if (auto text = updateMessageToShow(response)) platform.showMessage(*text);
    return now;
}

}  // namespace talvorn
