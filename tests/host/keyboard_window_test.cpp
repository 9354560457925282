// The keyboard help window as values: picture size and window size, the picture of the current
// keyboard, the help file and page to open, and the check box that hides the window at start.
#include "keyboard_window.h"

#include <gtest/gtest.h>

#include "counting_loader.h"
#include "host_fakes.h"
#include "temp_folder.h"

namespace talvorn {
namespace {

using testing::CountingLoader;
using testing::ScriptedKeyboard;
using testing::TempFolder;

// Each side is raised to its minimum of 545 or 210 separately, so the shape may change: 300 by 400
// becomes 545 by 400, while a side that is already large enough stays.
TEST(KeyboardWindowSize, SmallPicturesAreStretchedToTheSmallestDrawing) {
    struct Case {
        PixelSize picture;
        PixelSize drawn;
    };
    const Case cases[] = {
        {{100, 50}, {545, 210}},  {{0, 0}, {545, 210}},     {{545, 210}, {545, 210}},
        {{800, 100}, {800, 210}}, {{300, 400}, {545, 400}}, {{900, 330}, {900, 330}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(drawingSize(c.picture), c.drawn) << c.picture.width << "x" << c.picture.height;
    }
}

TEST(KeyboardWindowSize, TheWindowHoldsFrameDrawingAndMargins) {
    EXPECT_EQ(windowSize({16, 39}, drawingSize({100, 50})),
              (PixelSize{16 + 545 + 20, 39 + 210 + 50}));
    // The margins are 20 across and 50 down: 8 + 900 + 20 = 928 and 31 + 330 + 50 = 411.
    EXPECT_EQ(windowSize({8, 31}, {900, 330}), (PixelSize{928, 411}));
}

TEST(KeyboardWindowSize, APictureLargerThanTheWorkAreaIsScaledDownInProportion) {
    // The Marathi picture on a 1366 by 768 screen whose taskbar takes 40 pixels.
    const PixelSize frame{6, 29};
    // The room is the work area less frame and margins, the reverse of windowSize: 1366 - 6 - 20 =
    // 1340 and 728 - 29 - 50 = 649.
    const PixelSize room = drawingRoom({1366, 728}, frame);
    EXPECT_EQ(room, (PixelSize{1340, 649}));
    // Height is the tighter side, so the width follows it: 838 * 649 / 790 is 688 after dropping
    // the fraction. The window then comes to 29 + 649 + 50 = 728 high, exactly the work area.
    const PixelSize marathi = fittedDrawingSize({838, 790}, room);
    EXPECT_EQ(marathi, (PixelSize{688, 649}));
    const PixelSize window = windowSize(frame, marathi);
    EXPECT_LE(window.height, 728);
    EXPECT_LE(window.width, 1366);

    struct Case {
        PixelSize picture;
        PixelSize room;
        PixelSize drawn;
    };
    // When the stretched drawing does not fit, scaling starts again from the picture's own size.
    // 2000 by 100 in a width of 1300 gives 100 * 0.65 = 65, not a share of the stretched 210, and
    // 500 by 100 in 540 grows to 540 by 108. The smallest drawing therefore no longer holds in a
    // tight room.
    const Case cases[] = {
        {{838, 658}, {1340, 689}, {838, 658}},   // fits: its own size
        {{100, 50}, {1340, 689}, {545, 210}},    // small: stretched as before
        {{2000, 100}, {1300, 600}, {1300, 65}},  // too wide: the width sets the scale
        {{500, 100}, {540, 600}, {540, 108}},    // the stretched width does not fit
        {{838, 790}, {0, -5}, {1, 1}},           // no room at all: still a drawing
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fittedDrawingSize(c.picture, c.room), c.drawn)
            << c.picture.width << "x" << c.picture.height << " in " << c.room.width << "x"
            << c.room.height;
    }
}

TEST(KeyboardWindowPlace, FirstPictureCentresLaterOnesKeepTheCornerWithinTheWorkArea) {
    const PixelRect work{0, 0, 1024, 738};
    struct Case {
        const char* name;
        PixelPoint topLeft;
        PixelSize size;
        bool first;
        PixelPoint placed;
    };
    // Centring takes half of what is left: (1024 - 880) / 2 = 72 and (738 - 400) / 2 = 169. A
    // height of 800 would give -31 and is held at 0, so the top of the window stays reachable. A
    // later window is moved only as far as needed: 1024 - 880 = 144 and 738 - 400 = 338.
    const Case cases[] = {
        {"first picture centred", {230, 250}, {880, 400}, true, {72, 169}},
        {"first picture taller than the work area", {230, 250}, {880, 800}, true, {72, 0}},
        {"later picture keeps the corner", {100, 50}, {880, 400}, false, {100, 50}},
        {"later picture moved back inside", {300, 500}, {880, 400}, false, {144, 338}},
        {"wider than the work area stays at its left edge", {300, 10}, {1200, 400}, false, {0, 10}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(windowPosition(c.topLeft, c.size, work, c.first), c.placed) << c.name;
    // Work area edges can be negative, so the limits come from the rectangle: the right edge 0
    // less 600 gives -600, and 1024 - 300 gives 724.
    EXPECT_EQ(windowPosition({-50, 900}, {600, 300}, {-1280, 0, 0, 1024}, false),
              (PixelPoint{-600, 724}));  // a monitor left of the main one
}

// A keyboard with chosen help names.
class HelpKeyboard : public ScriptedKeyboard {
  public:
    HelpKeyboard(std::u16string name, std::u16string help, std::u16string page,
                 std::u16string image)
        : ScriptedKeyboard(std::move(name)),
          help_(std::move(help)),
          page_(std::move(page)),
          image_(std::move(image)) {}
    std::u16string getHelp() override { return help_; }
    std::u16string getHelpPage() override { return page_; }
    std::u16string getHelpImage() override { return image_; }

  private:
    std::u16string help_, page_, image_;
};

// Nothing is written below exeFolder, so the expected paths follow from the names alone.
class KeyboardHelpTest : public ::testing::Test {
  protected:
    // The added keyboard becomes current and the one before it last, so the order of add calls
    // sets up the fallback cases. The manager owns the object, and the returned reference is good
    // only while it stays registered; names must therefore differ within a test.
    HelpKeyboard& add(std::u16string name, std::u16string help, std::u16string page = u"",
                      std::u16string image = u"picture.gif") {
        auto keyboard = std::make_unique<HelpKeyboard>(std::move(name), std::move(help),
                                                       std::move(page), std::move(image));
        HelpKeyboard& added = *keyboard;
        manager.addKeyboard(std::move(keyboard));
        return added;
    }
    std::u16string helpFile(const char* name) const {
        return (exeFolder / "help" / name).u16string();
    }

    std::filesystem::path exeFolder = "/opt/TalvornIME/";
    CountingLoader loader;
    // Members are built in the order of declaration and destroyed in reverse, so the loader has to
    // stand before the manager that is constructed with it.
    KeyboardManager manager{loader};
};

TEST_F(KeyboardHelpTest, PictureOfTheCurrentKeyboardLiesInTheImgFolder) {
    EXPECT_EQ(picturePath(exeFolder, manager.currentKeyboard()),
              exeFolder / "img" / "talvornime-english.gif");
    EXPECT_EQ(picturePath(exeFolder, add(u"Talvorn Indic", u"", u"", u"talvornindic-tamil.gif")),
              exeFolder / "img" / "talvornindic-tamil.gif");
}

TEST_F(KeyboardHelpTest, PictureAndHelpNamesMustBePlainFileNames) {
    // The list covers an empty name, the two dot names, both kinds of slash, a drive, an absolute
    // path and a quote. Each one serves as help name and as picture name.
    for (const char16_t* name : {u"", u".", u"..", u"..\\secret.gif", u"../secret.gif",
                                 u"C:\\Windows\\x.gif", u"/etc/x.gif", u"a\"b.gif"}) {
        EXPECT_FALSE(isPlainFileName(name));
        // The prefix gives every round its own keyboard name. A repeated name would be refused by
        // the manager, and add would return a reference to a keyboard it does not hold.
        HelpKeyboard& keyboard = add(std::u16string(u"Bad ") + name, name, u"", name);
        EXPECT_EQ(picturePath(exeFolder, keyboard), std::nullopt);
        // No fallback can supply a file here: the built-in keyboard has no help, and the keyboards
        // added so far all carry a refused name.
        EXPECT_EQ(helpParameter(exeFolder, manager), std::nullopt);
    }
    EXPECT_TRUE(isPlainFileName(u"TalvornIME-TalvornIndicHelp.chm"));
    EXPECT_TRUE(isPlainFileName(u"my keyboard (v2).chm"));
}

// The page is joined to the file with ::/ and is used only for the current keyboard.
TEST_F(KeyboardHelpTest, TheCurrentKeyboardsHelpOpensAtItsPage) {
    add(u"Talvorn Indic", u"TalvornIME-TalvornIndicHelp.chm", u"hindi.htm");
    EXPECT_EQ(helpParameter(exeFolder, manager),
              helpFile("TalvornIME-TalvornIndicHelp.chm") + u"::/hindi.htm");
}

// Help.chm alone would pass, but a bad page rejects the whole parameter; it is not dropped to open
// the file at its start.
TEST_F(KeyboardHelpTest, APageWithAQuoteOpensNothing) {
    add(u"Talvorn Indic", u"Help.chm", u"x.htm\" -decompile C:\\ y");
    EXPECT_EQ(helpParameter(exeFolder, manager), std::nullopt);
}

TEST_F(KeyboardHelpTest, WithEnglishCurrentTheLastKeyboardsHelpOpensAtItsStartPage) {
    add(u"Talvorn Indic", u"Indic.chm", u"hindi.htm");
    add(u"Other", u"Other.chm", u"start.htm");
    manager.selectKeyboard(u"Talvorn Indic", u"Hindi");
    manager.selectKeyboard(u"TalvornIME", u"English");  // Talvorn Indic is now the last
    // The last keyboard supplies its file without hindi.htm, because the page belongs to the
    // keyboard in use.
    EXPECT_EQ(helpParameter(exeFolder, manager), helpFile("Indic.chm"));
}

TEST_F(KeyboardHelpTest, WithoutHelpOnCurrentAndLastTheFirstPluginsHelpOpens) {
    add(u"Talvorn Indic", u"Indic.chm", u"hindi.htm");
    add(u"Other", u"", u"");
    // Other is current already, so selecting it again pushes Talvorn Indic out of last. The next
    // selection leaves English current and Other last, neither with help, and only the first
    // plugin remains to be asked.
    manager.selectKeyboard(u"Other", u"One");
    manager.selectKeyboard(u"TalvornIME", u"English");
    EXPECT_EQ(helpParameter(exeFolder, manager), helpFile("Indic.chm"));
}

// The first check has no plugin at all, so firstPluginKeyboard is null there; the second has one
// whose help name is empty.
TEST_F(KeyboardHelpTest, WithoutAnyHelpFileNothingOpens) {
    EXPECT_EQ(helpParameter(exeFolder, manager), std::nullopt);
    add(u"Other", u"", u"");
    EXPECT_EQ(helpParameter(exeFolder, manager), std::nullopt);
}

TEST(KeyboardWindowCheckBox, WritesHideKeyboardAtOnce) {
    TempFolder folder;
    TalvornIMESettings settings(folder.file(kHostConfigFileName), 0);
    ASSERT_TRUE(storeHideKeyboard(settings, true));
    EXPECT_TRUE(settings.HideKeyboard);
    // The line ends on both sides make this match a whole line, so another key that merely ends in
    // HideKeyboard would not satisfy it.
    EXPECT_NE(folder.read(kHostConfigFileName).find("\r\nHideKeyboard=1\r\n"), std::string::npos);
    ASSERT_TRUE(storeHideKeyboard(settings, false));
    EXPECT_NE(folder.read(kHostConfigFileName).find("\r\nHideKeyboard=0\r\n"), std::string::npos);
}

}  // namespace
}  // namespace talvorn

namespace talvorn {
namespace {

// A saved place is left, top, width and height, while the result holds four edges: 300 + 900 =
// 1200 and 200 + 420 = 620.
TEST(KeyboardWindowPlace, ASavedPlaceComesBackOnlyWhileItsTopEdgeIsOnAScreen) {
    // A 1920 by 1040 work area and a second screen of 1280 by 1024 to its left.
    const std::vector<PixelRect> screens = {{0, 0, 1920, 1040}, {-1280, 0, 0, 1024}};
    struct Case {
        const char* name;
        WindowPlace saved;
        std::optional<PixelRect> expected;
    };
    // With its left edge at 1800 the window still shows 120 pixels and is moved to 1920 - 900 =
    // 1020; at 1900 only 20 show and the place is given up. The tiny window grows to 240 by 160,
    // which puts its edges at 250 and 170. The place from the removed screen ends at -1400, left
    // of both screens.
    const Case cases[] = {
        {"as left", {300, 200, 900, 420}, PixelRect{300, 200, 1200, 620}},
        {"on the second screen", {-1200, 40, 900, 420}, PixelRect{-1200, 40, -300, 460}},
        {"partly off the right edge: moved in",
         {1800, 100, 900, 420},
         PixelRect{1020, 100, 1920, 520}},
        {"larger than the screen: cut to it", {0, 0, 2500, 1500}, PixelRect{0, 0, 1920, 1040}},
        {"smaller than the smallest window", {10, 10, 50, 20}, PixelRect{10, 10, 250, 170}},
        {"the second screen was removed", {-2000, 40, 600, 300}, std::nullopt},
        {"far below every screen", {100, 3000, 900, 420}, std::nullopt},
        {"its top edge above the screen", {100, -200, 900, 420}, std::nullopt},
        {"only a sliver on the screen", {1900, 100, 900, 420}, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto place = restoredPlace(c.saved, screens);
        // ASSERT leaves the test on a mismatch. Past the next line both optionals hold a value, so
        // the edges can be read.
        ASSERT_EQ(place.has_value(), c.expected.has_value()) << c.name;
        if (!place) continue;
        EXPECT_EQ(place->left, c.expected->left) << c.name;
        EXPECT_EQ(place->top, c.expected->top) << c.name;
        EXPECT_EQ(place->right, c.expected->right) << c.name;
        EXPECT_EQ(place->bottom, c.expected->bottom) << c.name;
    }
    EXPECT_FALSE(restoredPlace({0, 0, 900, 420}, {}));  // no screen known
}

}  // namespace
}  // namespace talvorn
