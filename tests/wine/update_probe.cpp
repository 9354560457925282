// Runs the real update check once (Winsock, thread, stop) against the service
// named by TALVORN_UPDATE_HOST and TALVORN_UPDATE_PORT and prints what
// happened, one "key: value" line each, for the Wine test script.
//
// update_probe <due|recent|seconds> <wait-ms> <stop-ms> [--message-box]
//   due     the last check was exactly seven days ago
//   recent  the last check was one second less than seven days ago
//   wait-ms how long to let the thread run by itself before stopping it
//   stop-ms the time-out given to stop(), as at program exit
//   --message-box  show the real message box instead of printing the text
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "update_check.h"

namespace {

std::string toUtf8(const std::u16string& text) {
    if (text.empty()) return {};
    const auto* wide = reinterpret_cast<const wchar_t*>(text.data());
    int size = WideCharToMultiByte(CP_UTF8, 0, wide, static_cast<int>(text.size()), nullptr, 0,
                                   nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide, static_cast<int>(text.size()), bytes.data(), size,
                        nullptr, nullptr);
    return bytes;
}

void printShown(const std::u16string& text) {
    std::printf("shown-length: %zu\n", text.size());
    std::string bytes = toUtf8(text.substr(0, 200));
    std::printf("shown: %s\n", bytes.c_str());
    std::fflush(stdout);
}

int32_t lastCheckedOn(const char* argument) {
    auto now = static_cast<int32_t>(std::time(nullptr));
    if (std::string(argument) == "due") return now - 604800;
    if (std::string(argument) == "recent") return now - 604799;
    return static_cast<int32_t>(std::strtol(argument, nullptr, 10));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr,
                     "usage: update_probe <due|recent|seconds> <wait-ms> <stop-ms> "
                     "[--message-box]\n");
        return 2;
    }
    const bool messageBox = argc > 4 && std::string(argv[4]) == "--message-box";
    const int32_t before = lastCheckedOn(argv[1]);
    const auto waitMs = static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10));
    const auto stopMs = static_cast<unsigned>(std::strtoul(argv[3], nullptr, 10));

    int32_t last = before;
    // An empty sink means the real message box.
    talvorn::UpdateCheck check(messageBox ? talvorn::UpdateCheck::MessageSink{} : printShown);
    const ULONGLONG started = GetTickCount64();
    check.start(&last,
                u"0103"
                u"0206");
    if (check.waitForEnd(waitMs)) {
        std::printf("ended-by-itself-ms: %llu\n", GetTickCount64() - started);
    } else {
        std::printf("still-running: yes\n");
        std::printf("box-open: %s\n", FindWindowW(nullptr, L"TalvornIME") ? "yes" : "no");
    }
    const ULONGLONG stopping = GetTickCount64();
    check.stop(stopMs);
    std::printf("stop-ms: %llu\n", GetTickCount64() - stopping);
    std::printf("recorded: %s\n", last != before ? "yes" : "no");
    std::printf("recorded-delta: %ld\n", static_cast<long>(last - before));
    std::fflush(stdout);
    return 0;
}
