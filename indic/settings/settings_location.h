// Where the two settings files live. The program and the keyboard plug-in decide by the same
// rule, so that they always read the same folder: beside the program when that folder can be
// written, otherwise a folder of the user's own (on Windows %APPDATA%\Talvorn), into which
// the files beside the program are copied the first time it is used.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

namespace talvorn {

// The host's settings, the languages it remembers for each program, the plug-in's settings.
inline constexpr std::array<const char*, 3> kSettingsFileNames = {
    "talvornimeconfig.ini", "talvornimeprograms.ini", "talvornindic.ini"};

// What the decision asks of the file system.
class SettingsFolderAccess {
  public:
    virtual ~SettingsFolderAccess() = default;
    // A new file can be created in the folder, and every settings file already in it can be
    // written.
    virtual bool canWrite(const std::filesystem::path& folder) = 0;
    virtual bool exists(const std::filesystem::path& file) = 0;
    // Creates the folder (and its parents); true when it exists afterwards.
    virtual bool createFolder(const std::filesystem::path& folder) = 0;
    // Copies a file to a path where none exists yet.
    virtual bool copyFile(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
};

struct SettingsLocation {
    std::filesystem::path folder;
    // False when neither folder can be written: every save fails. The files are then read from
    // the user's folder if it holds any, else from beside the program.
    bool writable = false;
};

// The folder to read and write the settings files in. userFolder may be empty (unknown).
// A copy that fails keeps the program folder, so that no setting written there is hidden
// behind an empty file of the user's folder.
SettingsLocation chooseSettingsFolder(const std::filesystem::path& programFolder,
                                      const std::filesystem::path& userFolder,
                                      SettingsFolderAccess& access);

// The platform's answer for a program folder (the system's folders and file operations).
SettingsLocation locateSettingsFolder(const std::filesystem::path& programFolder);

// The message shown the first time a settings file cannot be written: what was lost and what
// the user can do about it.
std::u16string saveFailureMessage(std::u16string_view programName,
                                  const std::filesystem::path& file);

// The platform's guard over both deliverables of one process: true for the first caller only,
// so that one OK of the settings dialog, which saves both files, gives one message.
bool claimSaveFailureReport();

// Reports a failed save the first time only; later failures of the same run stay quiet.
class SaveFailureNotice {
  public:
    // True exactly once: for the first failed save.
    bool shouldReport(bool saved) {
        if (saved || reported_) return false;
        reported_ = true;
        return true;
    }

  private:
    bool reported_ = false;
};

}  // namespace talvorn
