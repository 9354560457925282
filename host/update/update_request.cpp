/*
 * Decides whether a check is due and turns the system details into the text of an HTTP GET
 * request. Each field function returns text that fits into the query, and the final step joins the
 * parts unchanged, so they must be encoded beforehand.
 */
#include "update_request.h"

namespace talvorn {

namespace {

bool isUnreserved(unsigned char byte) {
    return (byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') ||
           (byte >= 'a' && byte <= 'z') || byte == '-' || byte == '.' || byte == '_' || byte == '~';
}

void appendPercentEncoded(std::string& out, unsigned char byte) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    out += '%';
    out += kHex[byte >> 4];
    out += kHex[byte & 0x0F];
}

}  // namespace

bool isUpdateCheckDue(int32_t now, int32_t lastCheckedOn) {
    // After a check at 1000 the next is due from 605800. A stored time in the future delays it
    // until a week after that time.
    return int64_t{now} >= int64_t{lastCheckedOn} + kUpdateCheckIntervalSeconds;
}

std::string systemVersionField(std::u16string_view systemVersion) {
    std::string field;
    field.reserve(systemVersion.size());
    for (char16_t unit : systemVersion) {
        // The high byte is lost: U+0141 becomes 0x41 and is sent as A.
        auto byte = static_cast<unsigned char>(unit & 0xFF);
        if (isUnreserved(byte)) {
            field += static_cast<char>(byte);
        } else {
            appendPercentEncoded(field, byte);
        }
    }
    return field;
}

std::string volumeSerialField(std::optional<uint32_t> serial) {
    return serial ? std::to_string(*serial) : std::string{};
}

std::string windowsVersionField(std::optional<WindowsVersion> version) {
    if (!version) return {};
    // The parts are joined without separators: 10.0 on a workstation gives 1000, 6.1 on a server
    // gives 611.
    return std::to_string(version->major) + std::to_string(version->minor) +
           (version->workstation ? "0" : "1");
}

std::string buildUpdateRequest(std::string_view hostHeader, std::string_view s, std::string_view l1,
                               std::string_view l2) {
    std::string request = "GET /check-update?p=1&s=";
    request += s;
    request += "&l1=";
    request += l1;
    request += "&l2=";
    request += l2;
    request += " HTTP/1.1\r\nHost: ";
    request += hostHeader;
    // Asks the service to close after its answer, which is what ends the receive loop.
    request += "\r\nConnection: close\r\n\r\n";
    return request;
}

}  // namespace talvorn
