// The "Start TalvornIME when Windows starts" box over the Run value.
#include "run_at_startup.h"

#include <gtest/gtest.h>

#include <vector>

namespace talvorn {
namespace {

constexpr std::u16string_view kProgram = u"C:\\Users\\asha\\Talvorn\\TalvornIME.exe";

// Keeps the Run value in memory, with nullopt for an absent value. Each write and remove is logged
// in order but a read is not, so a test can plant a value directly and then check exactly which
// changes were asked for. Both changes report success.
class FakeRunValue : public RunValueStore {
  public:
    std::optional<std::u16string> value;
    std::vector<std::string> calls;
    std::optional<std::u16string> read() override { return value; }
    bool write(std::u16string_view data) override {
        calls.push_back("write");
        value = std::u16string(data);
        return true;
    }
    bool remove() override {
        calls.push_back("remove");
        value.reset();
        return true;
    }
};

TEST(StartWithWindows, TheDataIsTheQuotedPath) {
    EXPECT_EQ(runValueData(kProgram), u"\"C:\\Users\\asha\\Talvorn\\TalvornIME.exe\"");
}

TEST(StartWithWindows, TheBoxIsTickedOnlyForAValueThatStartsThisCopy) {
    struct Case {
        const char* name;
        std::optional<std::u16string> value;
        bool ticked;
    };
    const Case cases[] = {
        {"no value", std::nullopt, false},
        {"quoted path", u"\"C:\\Users\\asha\\Talvorn\\TalvornIME.exe\"", true},
        {"bare path", u"C:\\Users\\asha\\Talvorn\\TalvornIME.exe", true},
        {"other letter case", u"\"c:\\users\\ASHA\\talvorn\\talvornime.EXE\"", true},
        {"another copy", u"\"C:\\Users\\asha\\AppData\\Local\\Programs\\Talvorn\\TalvornIME.exe\"",
         false},
        {"a longer path", u"\"C:\\Users\\asha\\Talvorn\\TalvornIME.exe\" /hidden", false},
        {"empty data", u"", false},
    };
    // Each case gets a new store, so no value carries over from the case before.
    for (const Case& c : cases) {
        FakeRunValue store;
        store.value = c.value;
        EXPECT_EQ(startsWithWindows(store, kProgram), c.ticked) << c.name;
    }
}

TEST(StartWithWindows, OnlyAChangedBoxWritesOrRemovesTheValue) {
    FakeRunValue store;
    // The last two arguments are the box as it was shown and as it was left.
    EXPECT_TRUE(storeStartWithWindows(store, kProgram, false, true));
    EXPECT_EQ(store.value, runValueData(kProgram));
    EXPECT_TRUE(storeStartWithWindows(store, kProgram, true, true));
    EXPECT_TRUE(storeStartWithWindows(store, kProgram, true, false));
    EXPECT_EQ(store.value, std::nullopt);
    // Three calls leave two entries: going from ticked to ticked in the middle touched nothing.
    EXPECT_EQ(store.calls, (std::vector<std::string>{"write", "remove"}));

    // Another copy's value, shown unticked and left unticked, stays.
    FakeRunValue installed;
    installed.value = u"\"C:\\Program Files\\Talvorn\\TalvornIME.exe\"";
    // This is false because the stored path is not kProgram. Unticked to unticked is then no
    // change, so the entry of the other copy is not removed.
    const bool shown = startsWithWindows(installed, kProgram);
    EXPECT_TRUE(storeStartWithWindows(installed, kProgram, shown, false));
    EXPECT_TRUE(installed.calls.empty());
}

}  // namespace
}  // namespace talvorn
