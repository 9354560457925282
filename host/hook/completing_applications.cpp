/*
 * Compares a process name with a short list of browsers through sameProcessName and stops at the
 * first match; an unlisted name gives false.
 */
#include "completing_applications.h"

#include "process_name.h"

namespace talvorn {

namespace {

constexpr std::u16string_view kCompletingApplications[] = {
    u"chrome.exe", u"msedge.exe", u"firefox.exe", u"brave.exe", u"opera.exe",
};

}  // namespace

bool completesInline(std::u16string_view processName) {
    for (const std::u16string_view name : kCompletingApplications) {
        if (sameProcessName(name, processName)) return true;
    }
    return false;
}

}  // namespace talvorn
