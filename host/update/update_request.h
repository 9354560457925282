// The request of the weekly update check: when it is due and the bytes it sends.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace talvorn {

// Seven days between two checks that reached the service.
inline constexpr int64_t kUpdateCheckIntervalSeconds = 604800;

struct WindowsVersion {
    uint32_t major = 0;
    uint32_t minor = 0;
    bool workstation = true;
};

// True once at least the interval has passed since lastCheckedOn (both in
// seconds since 1970). Computed in 64 bits, so no stored value can overflow.
bool isUpdateCheckDue(int32_t now, int32_t lastCheckedOn);

// The s field: the low byte of every character of the system version text.
// Anything but an unreserved URI character is percent-encoded, so a
// keyboard with a strange version text cannot change the request's shape;
// the usual digits pass unchanged.
std::string systemVersionField(std::u16string_view systemVersion);

// The l1 field: the volume serial number in unsigned decimal, or empty.
std::string volumeSerialField(std::optional<uint32_t> serial);

// The l2 field: major, minor, then 0 for a workstation and 1 otherwise; or empty.
std::string windowsVersionField(std::optional<WindowsVersion> version);

// The whole request as sent in one piece.
std::string buildUpdateRequest(std::string_view hostHeader, std::string_view s, std::string_view l1,
                               std::string_view l2);

}  // namespace talvorn
