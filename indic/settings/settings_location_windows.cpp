// The settings folder on Windows: %APPDATA%\Talvorn as the user's folder, and a write probe
// that really creates a file, since the folder's attributes say nothing about the access
// rights of the user.
#include <windows.h>
// after windows.h, whose types they use
#include <knownfolders.h>
#include <shlobj.h>

#include <string>

#include "settings_location.h"

namespace talvorn {

namespace {

std::filesystem::path roamingAppData() {
    PWSTR known = nullptr;
    std::filesystem::path folder;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &known)) && known)
        folder = known;
    CoTaskMemFree(known);
    if (!folder.empty()) return folder;
    wchar_t variable[MAX_PATH] = {};
    const DWORD length = GetEnvironmentVariableW(L"APPDATA", variable, MAX_PATH);
    return length > 0 && length < MAX_PATH ? std::filesystem::path(variable)
                                           : std::filesystem::path();
}

bool isFile(const std::filesystem::path& file) {
    const DWORD attributes = GetFileAttributesW(file.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool canCreateFileIn(const std::filesystem::path& folder) {
    const std::wstring name = L"talvorn-write-test-" + std::to_wstring(GetCurrentProcessId()) +
                              L"-" + std::to_wstring(GetTickCount64()) + L".tmp";
    HANDLE file = CreateFileW((folder / name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    CloseHandle(file);
    return true;
}

// Opening for writing neither truncates the file nor changes its time.
bool canWriteFile(const std::filesystem::path& file) {
    HANDLE handle = CreateFileW(file.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return false;
    CloseHandle(handle);
    return true;
}

class Win32FolderAccess final : public SettingsFolderAccess {
  public:
    bool canWrite(const std::filesystem::path& folder) override {
        if (!canCreateFileIn(folder)) return false;
        for (const char* name : kSettingsFileNames) {
            const std::filesystem::path file = folder / name;
            if (isFile(file) && !canWriteFile(file)) return false;
        }
        return true;
    }
    bool exists(const std::filesystem::path& file) override { return isFile(file); }
    bool createFolder(const std::filesystem::path& folder) override {
        if (CreateDirectoryW(folder.c_str(), nullptr)) return true;
        const DWORD attributes = GetFileAttributesW(folder.c_str());
        return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
    }
    // The copy takes the source's attributes; a read-only file beside the program must not
    // give a read-only copy.
    bool copyFile(const std::filesystem::path& from, const std::filesystem::path& to) override {
        if (!CopyFileW(from.c_str(), to.c_str(), TRUE)) return false;
        const DWORD attributes = GetFileAttributesW(to.c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_READONLY) == 0)
            return true;
        return SetFileAttributesW(to.c_str(), attributes & ~DWORD{FILE_ATTRIBUTE_READONLY}) !=
               FALSE;
    }
};

}  // namespace

bool claimSaveFailureReport() {
    // A named object of this process: the program and the plug-in are separate modules with
    // nothing else in common. Its handle stays open for the life of the process.
    const std::wstring name =
        L"Local\\TalvornSaveFailureReported-" + std::to_wstring(GetCurrentProcessId());
    SetLastError(0);
    HANDLE claim = CreateEventW(nullptr, TRUE, FALSE, name.c_str());
    if (claim == nullptr) return true;  // rather a second message than none
    if (GetLastError() != ERROR_ALREADY_EXISTS) return true;
    CloseHandle(claim);
    return false;
}

SettingsLocation locateSettingsFolder(const std::filesystem::path& programFolder) {
    const std::filesystem::path appData = roamingAppData();
    Win32FolderAccess access;
    return chooseSettingsFolder(programFolder, appData.empty() ? appData : appData / "Talvorn",
                                access);
}

}  // namespace talvorn
