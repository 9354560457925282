// Where the update check connects: a host name chosen at build time, which
// the environment may redirect (tests use a local service).
#pragma once

#include <cstdint>
#include <string>

namespace talvorn {

inline constexpr uint16_t kUpdateDefaultPort = 80;

struct UpdateEndpoint {
    std::string host;
    uint16_t port = kUpdateDefaultPort;

    // The Host header: the name, with ":port" only for a port other than 80.
    std::string hostHeader() const;
};

// The host name built into the program (the TALVORN_UPDATE_HOST build setting).
const char* builtInUpdateHost();

// A DNS name or IPv4 literal: letters, digits, '-' and '.', 1 to 253 bytes.
bool isValidUpdateHost(const std::string& host);

// The endpoint from override texts (null or unusable ones are ignored, so a
// bad value can neither break the request nor pick a port outside 1..65535).
UpdateEndpoint resolveUpdateEndpoint(const char* hostOverride, const char* portOverride);

// The endpoint after the TALVORN_UPDATE_HOST and TALVORN_UPDATE_PORT
// environment variables.
UpdateEndpoint updateEndpointFromEnvironment();

}  // namespace talvorn
