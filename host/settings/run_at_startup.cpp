/*
 * Builds the data of the startup value and decides whether such data names this program, leaving
 * storage to a RunValueStore. The state read by startsWithWindows is what storeStartWithWindows
 * compares with the new tick to decide whether to touch the store.
 */
#include "run_at_startup.h"

#include <algorithm>

namespace talvorn {

namespace {

char16_t foldAscii(char16_t unit) {
    return unit >= u'A' && unit <= u'Z' ? char16_t(unit + 32) : unit;
}

std::u16string_view withoutQuotes(std::u16string_view data) {
    // The size test stops a lone quote from counting as both the opening and the closing one.
    if (data.size() >= 2 && data.front() == u'"' && data.back() == u'"')
        return data.substr(1, data.size() - 2);
    return data;
}

}  // namespace

std::u16string runValueData(std::u16string_view programPath) {
    std::u16string data;
    data.reserve(programPath.size() + 2);
    data += u'"';
    data += programPath;
    data += u'"';
    return data;
}

bool runValueStartsProgram(std::u16string_view data, std::u16string_view programPath) {
    const std::u16string_view path = withoutQuotes(data);
    // An empty path would otherwise match data of two bare quotes. The sizes must be equal before
    // std::equal runs, since it is given no end for programPath.
    return !programPath.empty() && path.size() == programPath.size() &&
           std::equal(path.begin(), path.end(), programPath.begin(),
                      [](char16_t a, char16_t b) { return foldAscii(a) == foldAscii(b); });
}

bool startsWithWindows(RunValueStore& store, std::u16string_view programPath) {
    const std::optional<std::u16string> data = store.read();
    return data && runValueStartsProgram(*data, programPath);
}

bool storeStartWithWindows(RunValueStore& store, std::u16string_view programPath, bool shown,
                           bool checked) {
    if (shown == checked) return true;
    return checked ? store.write(runValueData(programPath)) : store.remove();
}

}  // namespace talvorn
