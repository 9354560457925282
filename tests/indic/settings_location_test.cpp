// Which folder the settings files live in, and what is copied on the way.
#include "settings_location.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace talvorn {
namespace {

namespace fs = std::filesystem;

// Checks which folder chooseSettingsFolder picks for the settings files, using an in-memory disk
// in place of real folders. A test states which folders exist and can be written and which files
// they hold, then compares the returned folder and writable flag, and often the copies made, with
// what it expects. A writable program folder wins; otherwise the user's folder is created and
// filled from it, and if that fails the program folder is only read. The last two tests cover the
// notice for a failed save.
const fs::path kProgram = "C:/Program Files/Talvorn";
const fs::path kUser = "C:/Users/asha/AppData/Roaming/Talvorn";

// Folders that can be written, folders that exist, and files with their contents.
class FakeFolders : public SettingsFolderAccess {
  public:
    std::set<fs::path> writable;
    std::set<fs::path> folders{kProgram};
    std::map<fs::path, std::string> files;
    bool copiesFail = false;
    std::vector<std::string> copies;

    // Needs both: a folder listed in writable does not count until it exists, for instance after
    // createFolder has added it to folders.
    bool canWrite(const fs::path& folder) override {
        return folders.count(folder) && writable.count(folder);
    }
    bool exists(const fs::path& file) override { return files.count(file) > 0; }
    // A writable parent is enough, and an existing folder counts as success. The new folder is not
    // made writable by this, so a test can have one that is created but read-only.
    bool createFolder(const fs::path& folder) override {
        if (writable.count(folder.parent_path()) || folders.count(folder)) folders.insert(folder);
        return folders.count(folder) > 0;
    }
    bool copyFile(const fs::path& from, const fs::path& to) override {
        // Refuses to overwrite, so settings already in the target survive; a refused copy is not
        // logged.
        if (copiesFail || files.count(to)) return false;
        copies.push_back(from.filename().string());
        files[to] = files[from];
        return true;
    }
};

class SettingsLocationTest : public ::testing::Test {
  protected:
    FakeFolders disk;
    SettingsLocation choose(const fs::path& user = kUser) {
        return chooseSettingsFolder(kProgram, user, disk);
    }
    void userFolderCanBeMade() { disk.writable.insert(kUser.parent_path()); }
};

TEST_F(SettingsLocationTest, AWritableProgramFolderIsUsedAndNothingIsCopied) {
    disk.writable = {kProgram, kUser};
    disk.folders.insert(kUser);
    disk.files[kProgram / "talvornimeconfig.ini"] = "HideKeyboard=1\r\n";
    const SettingsLocation location = choose();
    EXPECT_EQ(location.folder, kProgram);
    EXPECT_TRUE(location.writable);
    EXPECT_TRUE(disk.copies.empty());
}

TEST_F(SettingsLocationTest, AReadOnlyProgramFolderMovesToTheUsersFolderWithItsFiles) {
    userFolderCanBeMade();
    disk.writable.insert(kUser);
    disk.files[kProgram / "talvornimeconfig.ini"] = "HideKeyboard=1\r\n";
    disk.files[kProgram / "talvornindic.ini"] = "DigitInEnglish=1\r\n";
    const SettingsLocation location = choose();
    EXPECT_EQ(location.folder, kUser);
    EXPECT_TRUE(location.writable);
    EXPECT_EQ(disk.files[kUser / "talvornimeconfig.ini"], "HideKeyboard=1\r\n");
    EXPECT_EQ(disk.files[kUser / "talvornindic.ini"], "DigitInEnglish=1\r\n");

    // The second deliverable, and every later start, finds the files there and keeps them.
    disk.files[kUser / "talvornindic.ini"] = "DigitInEnglish=0\r\n";
    EXPECT_EQ(choose().folder, kUser);
    EXPECT_EQ(disk.files[kUser / "talvornindic.ini"], "DigitInEnglish=0\r\n");
    // Still two after the second choose: files already in the user's folder are not copied again.
    EXPECT_EQ(disk.copies.size(), 2u);
}

TEST_F(SettingsLocationTest, OnlyTheFilesThatExistAreCopied) {
    userFolderCanBeMade();
    disk.writable.insert(kUser);
    disk.files[kProgram / "talvornindic.ini"] = "BackspaceEnabled=1\r\n";
    EXPECT_EQ(choose().folder, kUser);
    EXPECT_EQ(disk.copies, std::vector<std::string>{"talvornindic.ini"});
    EXPECT_FALSE(disk.files.count(kUser / "talvornimeconfig.ini"));
}

TEST_F(SettingsLocationTest, WithoutAWritablePlaceTheProgramFolderIsReadAndNotWritable) {
    struct Case {
        const char* name;
        bool userParentWritable;
        bool userFolderWritable;
        bool copiesFail;
        fs::path user;
    };
    // Each case blocks a different step: the first has no user path, though both places are
    // writable; in the second createFolder fails; in the third the folder can be made but not
    // written; in the fourth the program folder's file cannot be copied, and moving without it
    // would leave the settings behind.
    const Case cases[] = {
        {"no user folder known", true, true, false, fs::path()},
        {"user folder cannot be made", false, false, false, kUser},
        {"user folder read-only", true, false, false, kUser},
        {"copy fails", true, true, true, kUser},
    };
    for (const Case& c : cases) {
        // A new disk for each case, because createFolder may have added the user's folder to the
        // last one.
        FakeFolders fresh;
        if (c.userParentWritable) fresh.writable.insert(kUser.parent_path());
        if (c.userFolderWritable) fresh.writable.insert(kUser);
        fresh.copiesFail = c.copiesFail;
        fresh.files[kProgram / "talvornimeconfig.ini"] = "ExitKey=10W\r\n";
        const SettingsLocation location = chooseSettingsFolder(kProgram, c.user, fresh);
        EXPECT_EQ(location.folder, kProgram) << c.name;
        EXPECT_FALSE(location.writable) << c.name;
    }
}

TEST_F(SettingsLocationTest, AReadOnlyUsersFolderWithFilesIsStillReadFirst) {
    // Unlike the read-only case above, this folder already holds a settings file, and that is
    // enough to prefer it.
    disk.folders.insert(kUser);
    disk.files[kProgram / "talvornimeconfig.ini"] = "CurrentSelectedLanguage=English\r\n";
    disk.files[kUser / "talvornimeconfig.ini"] = "CurrentSelectedLanguage=Hindi\r\n";
    const SettingsLocation location = choose();
    EXPECT_EQ(location.folder, kUser);
    EXPECT_FALSE(location.writable);
    EXPECT_TRUE(disk.copies.empty());
}

TEST(SaveFailureNoticeTest, OnlyTheFirstFailureIsReported) {
    SaveFailureNotice notice;
    // A success does not use up the one report, so the failure after it is still announced.
    EXPECT_FALSE(notice.shouldReport(true));
    EXPECT_TRUE(notice.shouldReport(false));
    EXPECT_FALSE(notice.shouldReport(false));
    EXPECT_FALSE(notice.shouldReport(true));
}

TEST(SaveFailureMessageTest, NamesTheProgramAndTheFile) {
    const std::u16string text = saveFailureMessage(u"Talvorn Indic", kProgram / "talvornindic.ini");
    // With position 0, rfind can match only at the start, so this tests the prefix.
    EXPECT_EQ(text.rfind(u"Talvorn Indic could not save your settings in\n", 0), 0u);
    EXPECT_NE(text.find((kProgram / "talvornindic.ini").u16string()), std::u16string::npos);
}

}  // namespace
}  // namespace talvorn
