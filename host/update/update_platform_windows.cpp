/*
 * Supplies the update check with the clock, system details, a TCP connection and the message box.
 * The socket is non-blocking, and connecting, sending and receiving all wait in one polling
 * routine that gives up at a deadline or on a stop request. A successful connect sets the deadline
 * that sending and receiving share, so it has to come first. Disconnecting releases whatever has
 * been acquired.
 */
#include "update_platform_windows.h"

#include <windows.h>
#include <ws2tcpip.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <utility>

namespace talvorn {

namespace {

// How often a wait looks at the stop request.
constexpr unsigned long long kStopPollMs = 50;

std::optional<sockaddr_in> resolveIPv4(const UpdateEndpoint& endpoint) {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_protocol = IPPROTO_TCP;
    addrinfo* found = nullptr;
    // No service name is passed, so the port is filled in below; of the addresses found, the first
    // is used.
    if (getaddrinfo(endpoint.host.c_str(), nullptr, &hints, &found) != 0 || found == nullptr) {
        return std::nullopt;
    }
    sockaddr_in address{};
    bool usable = found->ai_addr != nullptr && found->ai_addrlen >= sizeof address;
    // Copied out because freeaddrinfo releases the list it points into.
    if (usable) std::memcpy(&address, found->ai_addr, sizeof address);
    freeaddrinfo(found);
    if (!usable) return std::nullopt;
    address.sin_port = htons(endpoint.port);
    return address;
}

// A finished wait does not prove a connection, since the wait also ends when the attempt fails;
// the socket's pending error tells the two apart.
bool connectFailed(SOCKET socket) {
    int error = 0;
    int size = sizeof error;
    return getsockopt(socket, SOL_SOCKET, SO_ERROR, reinterpret_cast<char*>(&error), &size) != 0 ||
           error != 0;
}

}  // namespace

WinsockUpdatePlatform::WinsockUpdatePlatform(const UpdateJob& job,
                                             UpdateCheck::MessageSink showMessage)
    : job_(job), showMessage_(std::move(showMessage)) {}

int32_t WinsockUpdatePlatform::currentTime() {
    return static_cast<int32_t>(std::time(nullptr));
}

std::optional<uint32_t> WinsockUpdatePlatform::volumeSerial() {
    DWORD serial = 0;
    // A null root path selects the volume of the current directory.
    if (!GetVolumeInformationW(nullptr, nullptr, 0, &serial, nullptr, nullptr, nullptr, 0)) {
        return std::nullopt;
    }
    return static_cast<uint32_t>(serial);
}

std::optional<WindowsVersion> WinsockUpdatePlatform::windowsVersion() {
    OSVERSIONINFOEXW info{};
    static_assert(sizeof info == 284);
    // The size tells Windows that the longer structure was passed, the one that has the product
    // type.
    info.dwOSVersionInfoSize = sizeof info;
    if (!GetVersionExW(reinterpret_cast<OSVERSIONINFOW*>(&info))) return std::nullopt;
    return WindowsVersion{info.dwMajorVersion, info.dwMinorVersion,
                          info.wProductType == VER_NT_WORKSTATION};
}

bool WinsockUpdatePlatform::connect(const UpdateEndpoint& endpoint) {
    WSADATA data{};
    if (WSAStartup(MAKEWORD(2, 2), &data) != 0) return false;
    // Remembered because each successful WSAStartup needs its own WSACleanup.
    libraryStarted_ = true;
    if (!openSocket(endpoint)) {
        // Undoes a partly finished attempt, so the caller need not disconnect after a failure.
        disconnect();
        return false;
    }
    responseDeadline_ = GetTickCount64() + kUpdateResponseTimeoutMs;
    return true;
}

bool WinsockUpdatePlatform::openSocket(const UpdateEndpoint& endpoint) {
    std::optional<sockaddr_in> address = resolveIPv4(endpoint);
    // The lookup does not watch the stop flag, so it is read as soon as the lookup returns.
    if (!address || job_.stopRequested()) return false;
    socket_ = ::socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    if (socket_ == INVALID_SOCKET) return false;
    // Non-blocking, so that every wait has a time-out and notices a stop request.
    u_long nonBlocking = 1;
    if (ioctlsocket(socket_, FIONBIO, &nonBlocking) != 0) return false;
    if (::connect(socket_, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) == 0) {
        return true;
    }
    // This error only means that the attempt is still under way; any other is final.
    if (WSAGetLastError() != WSAEWOULDBLOCK) return false;
    return waitUntilReady(true, GetTickCount64() + kUpdateConnectTimeoutMs) &&
           !connectFailed(socket_);
}

bool WinsockUpdatePlatform::waitUntilReady(bool forWriting, unsigned long long deadline) const {
    for (;;) {
        unsigned long long now = GetTickCount64();
        if (job_.stopRequested() || now >= deadline) return false;
        // The test above guarantees deadline > now, so the subtraction cannot wrap. At most 50 ms
        // become 50,000 microseconds, which fits the part below one second.
        unsigned long long slice = std::min(kStopPollMs, deadline - now);
        timeval wait{0, static_cast<long>(slice * 1000)};
        fd_set ready;
        fd_set failed;
        // The sets are rebuilt in each round because select overwrites them with its result.
        FD_ZERO(&ready);
        FD_ZERO(&failed);
        FD_SET(socket_, &ready);
        FD_SET(socket_, &failed);
        int count = forWriting ? select(0, nullptr, &ready, &failed, &wait)
                               : select(0, &ready, nullptr, &failed, &wait);
        if (count == SOCKET_ERROR) return false;
        // An entry in the failed set counts as ready too; the caller's next socket call then
        // reports the error.
        if (count > 0) return true;
    }
}

bool WinsockUpdatePlatform::send(std::string_view request) {
    while (!request.empty()) {
        if (!waitUntilReady(true, responseDeadline_)) return false;
        // The cap of 65,536 bytes keeps the size within an int; the loop sends the rest.
        int length = static_cast<int>(std::min<std::size_t>(request.size(), 1 << 16));
        int sent = ::send(socket_, request.data(), length, 0);
        if (sent == SOCKET_ERROR) {
            // Readiness can be gone by the time of the call, so wait again under the same
            // deadline.
            if (WSAGetLastError() == WSAEWOULDBLOCK) continue;
            return false;
        }
        request.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

std::ptrdiff_t WinsockUpdatePlatform::receive(std::span<char> piece) {
    for (;;) {
        if (!waitUntilReady(false, responseDeadline_)) return -1;
        int received = recv(socket_, piece.data(), static_cast<int>(piece.size()), 0);
        // Includes 0, which means that the service closed the connection.
        if (received != SOCKET_ERROR) return received;
        if (WSAGetLastError() != WSAEWOULDBLOCK) return -1;
    }
}

void WinsockUpdatePlatform::disconnect() {
    // Each resource is marked as released, so the destructor may call this again after the check
    // has. The socket is closed before the library is shut down.
    if (socket_ != INVALID_SOCKET) {
        closesocket(socket_);
        socket_ = INVALID_SOCKET;
    }
    if (libraryStarted_) {
        WSACleanup();
        libraryStarted_ = false;
    }
}

void WinsockUpdatePlatform::showMessage(const std::u16string& text) {
    // Covers a stop that came before the box opened; stop() closes a box that is already open.
    if (job_.stopRequested()) return;
    if (showMessage_) {
        showMessage_(text);
        return;
    }
    // wchar_t has 16 bits on Windows, so the cast keeps the text unit for unit.
    MessageBoxW(nullptr, reinterpret_cast<const wchar_t*>(text.c_str()), L"TalvornIME",
                MB_ICONINFORMATION);
}

}  // namespace talvorn
