/*
 * Checks how the host and port of the update service are chosen. Two optional texts go in, and
 * each one that is usable replaces its built-in value, while an unusable one is ignored without an
 * error. The last test takes the same two values from the process environment.
 */
#include "update_endpoint.h"

#include <gtest/gtest.h>

#include <string>

namespace talvorn {
namespace {

TEST(UpdateEndpoint, BuiltInHostOnPort80WithoutOverrides) {
    UpdateEndpoint endpoint = resolveUpdateEndpoint(nullptr, nullptr);
    EXPECT_EQ(endpoint.host, builtInUpdateHost());
    EXPECT_TRUE(isValidUpdateHost(endpoint.host));
    EXPECT_EQ(endpoint.port, 80);
    // Port 80 is left out of the Host header, while 48123 in the next test is written after a
    // colon.
    EXPECT_EQ(endpoint.hostHeader(), endpoint.host);
}

TEST(UpdateEndpoint, OverridesPointAtALocalService) {
    UpdateEndpoint endpoint = resolveUpdateEndpoint("127.0.0.1", "48123");
    EXPECT_EQ(endpoint.host, "127.0.0.1");
    EXPECT_EQ(endpoint.port, 48123);
    EXPECT_EQ(endpoint.hostHeader(), "127.0.0.1:48123");
}

TEST(UpdateEndpoint, UnusableHostOverrideKeepsTheBuiltInName) {
    // One character over the limit: 253 is still accepted below.
    const std::string tooLong(254, 'a');
    for (const char* host : {"", "evil\r\nX: y", "a b", "host:81", "h/x", tooLong.c_str()}) {
        EXPECT_EQ(resolveUpdateEndpoint(host, nullptr).host, builtInUpdateHost()) << host;
    }
    EXPECT_TRUE(isValidUpdateHost(std::string(253, 'a')));
}

TEST(UpdateEndpoint, UnusablePortOverrideKeepsPort80) {
    // A bad port is neither clamped nor read in part: "65536" does not become 65535, and "80x" and
    // " 81" are refused whole.
    for (const char* port : {"", "0", "65536", "99999", "80x", " 81", "-1", "123456"}) {
        EXPECT_EQ(resolveUpdateEndpoint(nullptr, port).port, 80) << port;
    }
    EXPECT_EQ(resolveUpdateEndpoint(nullptr, "65535").port, 65535);
    EXPECT_EQ(resolveUpdateEndpoint(nullptr, "1").port, 1);
}

TEST(UpdateEndpoint, EnvironmentIsRead) {
    ::setenv("TALVORN_UPDATE_HOST", "localhost", 1);
    ::setenv("TALVORN_UPDATE_PORT", "8080", 1);
    UpdateEndpoint endpoint = updateEndpointFromEnvironment();
    ::unsetenv("TALVORN_UPDATE_HOST");
    ::unsetenv("TALVORN_UPDATE_PORT");
    EXPECT_EQ(endpoint.host, "localhost");
    EXPECT_EQ(endpoint.port, 8080);
}

}  // namespace
}  // namespace talvorn
