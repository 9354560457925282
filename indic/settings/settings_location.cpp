#include "settings_location.h"

namespace talvorn {

namespace {

// Brings the files beside the program into the user's folder, where they are missing there.
bool copyMissingFiles(const std::filesystem::path& programFolder,
                      const std::filesystem::path& userFolder, SettingsFolderAccess& access) {
    for (const char* name : kSettingsFileNames) {
        const std::filesystem::path source = programFolder / name;
        const std::filesystem::path target = userFolder / name;
        if (access.exists(target) || !access.exists(source)) continue;
        if (!access.copyFile(source, target)) return false;
    }
    return true;
}

}  // namespace

SettingsLocation chooseSettingsFolder(const std::filesystem::path& programFolder,
                                      const std::filesystem::path& userFolder,
                                      SettingsFolderAccess& access) {
    if (access.canWrite(programFolder)) return {programFolder, true};
    if (userFolder.empty()) return {programFolder, false};
    if (access.createFolder(userFolder) && access.canWrite(userFolder)) {
        if (!copyMissingFiles(programFolder, userFolder, access)) return {programFolder, false};
        return {userFolder, true};
    }
    // Nothing can be written. Files the user's folder already holds are newer than those
    // beside the program: they were copied from there and changed since.
    for (const char* name : kSettingsFileNames)
        if (access.exists(userFolder / name)) return {userFolder, false};
    return {programFolder, false};
}

std::u16string saveFailureMessage(std::u16string_view programName,
                                  const std::filesystem::path& file) {
    return std::u16string(programName) + u" could not save your settings in\n" + file.u16string() +
           u"\n\nYour changes stay in force until the program ends. To keep them, make that "
           u"folder writable for your user account, or copy the TalvornIME folder to a "
           u"folder of your own (for example Documents) and start it from there.";
}

}  // namespace talvorn
