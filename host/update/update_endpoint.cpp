/*
 * Works out the host and port for the update check. The built-in host and port 80 come first, and
 * each override replaces its own half only if it passes its test, so a bad port does not discard a
 * good host.
 */
#include "update_endpoint.h"

#include <cstdlib>
#include <string_view>

#ifndef TALVORN_UPDATE_HOST_DEFAULT
#define TALVORN_UPDATE_HOST_DEFAULT "update.talvorn.example"
#endif

namespace talvorn {

namespace {

// Leaves out spaces, colons and line breaks, so a host that passes cannot add a port or a header
// line to the request.
bool isHostCharacter(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-' ||
           c == '.';
}

// A decimal port of 1 to 65535 with nothing around it.
bool parsePort(std::string_view text, uint16_t& port) {
    // Five digits give at most 99999, so the sum below cannot overflow.
    if (text.empty() || text.size() > 5) return false;
    unsigned value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + static_cast<unsigned>(c - '0');
    }
    // Catches what the length test lets through, such as 65536 or 00000; 00080 is accepted as 80.
    if (value == 0 || value > 65535) return false;
    port = static_cast<uint16_t>(value);
    return true;
}

}  // namespace

std::string UpdateEndpoint::hostHeader() const {
    if (port == kUpdateDefaultPort) return host;
    return host + ":" + std::to_string(port);
}

const char* builtInUpdateHost() {
    return TALVORN_UPDATE_HOST_DEFAULT;
}

bool isValidUpdateHost(const std::string& host) {
    if (host.empty() || host.size() > 253) return false;
    for (char c : host) {
        if (!isHostCharacter(c)) return false;
    }
    return true;
}

UpdateEndpoint resolveUpdateEndpoint(const char* hostOverride, const char* portOverride) {
    UpdateEndpoint endpoint{builtInUpdateHost(), kUpdateDefaultPort};
    if (hostOverride != nullptr && isValidUpdateHost(hostOverride)) endpoint.host = hostOverride;
    uint16_t port = 0;
    if (portOverride != nullptr && parsePort(portOverride, port)) endpoint.port = port;
    return endpoint;
}

UpdateEndpoint updateEndpointFromEnvironment() {
    return resolveUpdateEndpoint(std::getenv("TALVORN_UPDATE_HOST"),
                                 std::getenv("TALVORN_UPDATE_PORT"));
}

}  // namespace talvorn
