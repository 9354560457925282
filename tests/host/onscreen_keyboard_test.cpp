// The keyboard window as a keyboard: where its keys lie, what a click types (through the
// hook's own path for a typed key), the latched Shift, and clicks that keep the word.
#include "onscreen_keyboard.h"

#include <gtest/gtest.h>

#include "counting_loader.h"
#include "host_fakes.h"
#include "keyboard_hook.h"

namespace talvorn {
namespace {

using testing::CountingLoader;
using testing::FakeHookPlatform;
using testing::ScriptedKeyboard;
using Answer = ScriptedKeyboard::Answer;

PixelPoint centre(const PixelRect& rect) {
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

TEST(OnScreenKeys, TheKeysLieWhereThePictureDrawsThem) {
    // The picture's first key, its last letter row and the command row below the keys.
    struct Case {
        char16_t key;
        PixelRect rect;
    };
    const Case cases[] = {
        {u'`', {14, 40, 70, 96}},
        {u'=', {734, 40, 790, 96}},
        {u'q', {44, 100, 100, 156}},
        {u'a', {59, 160, 115, 216}},
        {u'z', {89, 220, 145, 276}},
        {u'/', {629, 220, 685, 276}},
        {kShiftKeyCode, {14, 280, 160, 336}},
        {u' ', {164, 280, 580, 336}},
        {u'\b', {584, 280, 715, 336}},
        {u'\r', {719, 280, 820, 336}},
    };
    for (const Case& c : cases) {
        const OnScreenKey* key = findOnScreenKey(c.key);
        ASSERT_NE(key, nullptr) << int(c.key);
        EXPECT_EQ(key->rect.left, c.rect.left) << int(c.key);
        EXPECT_EQ(key->rect.top, c.rect.top) << int(c.key);
        EXPECT_EQ(key->rect.right, c.rect.right) << int(c.key);
        EXPECT_EQ(key->rect.bottom, c.rect.bottom) << int(c.key);
    }
    EXPECT_EQ(findOnScreenKey(u'Q'), nullptr);  // keys are found by what they type alone
    EXPECT_EQ(findOnScreenKey(u'q')->shifted, u'Q');
    EXPECT_EQ(findOnScreenKey(u'\'')->shifted, u'"');
}

TEST(OnScreenKeys, NoTwoKeysOverlapAndAllLieInsideThePicture) {
    const auto& keys = onScreenKeys();
    const PixelSize composed = composedSize({838, 658});
    for (std::size_t i = 0; i < keys.size(); ++i) {
        EXPECT_LE(keys[i].rect.right, composed.width - kPictureMargin) << i;
        for (std::size_t k = i + 1; k < keys.size(); ++k) {
            const bool apart = keys[i].rect.right <= keys[k].rect.left ||
                               keys[k].rect.right <= keys[i].rect.left ||
                               keys[i].rect.bottom <= keys[k].rect.top ||
                               keys[k].rect.bottom <= keys[i].rect.top;
            EXPECT_TRUE(apart) << i << " and " << k;
        }
    }
}

TEST(OnScreenKeys, ASizedWindowFindsEveryKeyAtItsScaledCentreAndNoneInTheGaps) {
    // The picture drawn at 3/4 of its size, as in a window the user made smaller.
    const PixelSize composed = composedSize({840, 660});
    const KeyboardDrawing drawing{composed, proportionalFit(composed, {630, 2000})};
    EXPECT_EQ(drawing.drawing, (PixelSize{630, 540}));
    for (const OnScreenKey& key : onScreenKeys()) {
        EXPECT_EQ(drawing.keyAt(centre(drawing.toClient(key.rect))), &key) << int(key.plain);
    }
    EXPECT_EQ(drawing.keyAt({kPictureLeft + 5, kPictureTop + 5}), nullptr);  // the title
    const PixelRect q = drawing.toClient(findOnScreenKey(u'q')->rect);
    EXPECT_EQ(drawing.keyAt({q.right + 1, centre(q).y}), nullptr);        // between q and w
    EXPECT_EQ(drawing.keyAt({centre(q).x, kPictureTop + 500}), nullptr);  // the tables below
}

TEST(OnScreenKeys, ThePictureIsSplitAroundTheCommandRow) {
    const KeyboardDrawing drawing{composedSize({838, 658}), composedSize({838, 658})};
    const auto bands = pictureBands(drawing, 658);
    EXPECT_EQ(bands[0].pictureTop, 0);
    EXPECT_EQ(bands[0].pictureBottom, kPictureKeysBottom);
    EXPECT_EQ(bands[0].client.top, kPictureTop);
    EXPECT_EQ(bands[0].client.bottom, kPictureTop + kPictureKeysBottom);
    EXPECT_EQ(bands[1].pictureTop, kPictureKeysBottom);
    EXPECT_EQ(bands[1].pictureBottom, 658);
    EXPECT_EQ(bands[1].client.top, kPictureTop + kPictureKeysBottom + kCommandRowHeight);
    EXPECT_EQ(bands[1].client.bottom, kPictureTop + 658 + kCommandRowHeight);
    // The command row fills the gap between the two bands.
    const PixelRect space = drawing.toClient(findOnScreenKey(u' ')->rect);
    EXPECT_GE(space.top, bands[0].client.bottom);
    EXPECT_LE(space.bottom, bands[1].client.top);
}

TEST(OnScreenKeys, ProportionalFitKeepsTheShapeInAnyRoom) {
    EXPECT_EQ(proportionalFit({838, 718}, {419, 5000}), (PixelSize{419, 359}));
    EXPECT_EQ(proportionalFit({838, 718}, {5000, 359}), (PixelSize{419, 359}));
    EXPECT_EQ(proportionalFit({838, 718}, {1676, 1436}), (PixelSize{1676, 1436}));
    EXPECT_EQ(proportionalFit({838, 718}, {0, -4}), (PixelSize{1, 1}));
    EXPECT_EQ(proportionalFit({0, 0}, {300, 200}), (PixelSize{200, 200}));
}

TEST(ShiftLatch, ShiftHoldsForTheNextKeyOnlyAndASecondShiftReleasesIt) {
    ShiftLatch latch;
    const OnScreenKey& shift = *findOnScreenKey(kShiftKeyCode);
    const OnScreenKey& t = *findOnScreenKey(u't');
    const OnScreenKey& one = *findOnScreenKey(u'1');
    EXPECT_EQ(latch.click(t), u't');
    EXPECT_EQ(latch.click(shift), std::nullopt);
    EXPECT_TRUE(latch.latched());
    EXPECT_EQ(latch.click(t), u'T');
    EXPECT_FALSE(latch.latched());
    EXPECT_EQ(latch.click(t), u't');
    latch.click(shift);
    EXPECT_EQ(latch.click(one), u'!');
    latch.click(shift);
    latch.click(shift);
    EXPECT_EQ(latch.click(one), u'1');
    latch.click(shift);
    EXPECT_EQ(latch.click(*findOnScreenKey(u' ')), u' ');  // any key takes the latch
    EXPECT_FALSE(latch.latched());
}

class NoToggle : public LanguageToggle {
  public:
    void toggleLanguage() override {}
};

// A scripted keyboard behind the real hook; the same answers go to a pressed and a clicked
// key.
class OnScreenTyping : public ::testing::Test {
  protected:
    OnScreenTyping() {
        auto keyboard = std::make_unique<ScriptedKeyboard>(u"Scripted");
        scripted = keyboard.get();
        manager.addKeyboard(std::move(keyboard));
        platform.layout['K'] = u"k";
        platform.layout[0x08] = u"\b";
    }

    FakeHookPlatform platform;
    CountingLoader loader;
    KeyboardManager manager{loader};
    TalvornIMESettings settings{"unused.ini", 0};
    NoToggle toggle;
    KeyboardHook hook{platform, manager, settings, toggle};
    ScriptedKeyboard* scripted = nullptr;
};

TEST_F(OnScreenTyping, AClickedKeyMakesTheEditOfThePressedKey) {
    const Answer answers[] = {{true, 0, u"\u0915"}, {true, 1, u"\u0915\u093E"}};
    scripted->answers.assign(std::begin(answers), std::end(answers));
    hook.onKeyEvent(HookEvent{0, kWmKeyDown, 'K', 0, 0});
    hook.onKeyEvent(HookEvent{0, kWmKeyDown, 'K', 0, 0});
    const auto pressed = platform.batches;
    const std::u16string pressedScreen = platform.screen;

    platform.batches.clear();
    platform.screen.clear();
    hook.onMouseButton(0);  // a new word, as after a click in the text
    scripted->answers.assign(std::begin(answers), std::end(answers));
    hook.typeOnScreenKey(u'k');
    hook.typeOnScreenKey(u'k');
    EXPECT_EQ(platform.batches, pressed);
    EXPECT_EQ(platform.screen, pressedScreen);
    ASSERT_EQ(scripted->processCalls.size(), 4u);
    EXPECT_EQ(scripted->processCalls[3].character, u'k');
    EXPECT_FALSE(scripted->processCalls[3].ctrl);
}

TEST_F(OnScreenTyping, AKeyTheKeyboardLeavesAloneIsTypedAsTheApplicationWouldGetIt) {
    hook.typeOnScreenKey(u'x');   // not handled: the character itself
    hook.typeOnScreenKey(u'\b');  // Backspace and Enter as those keys
    hook.typeOnScreenKey(u'\r');
    ASSERT_EQ(platform.batches.size(), 3u);
    EXPECT_EQ(platform.batches[0], (std::vector<KeyEvent>{{0, u'x', false}, {0, u'x', true}}));
    EXPECT_EQ(platform.batches[1], (std::vector<KeyEvent>{{8, 0, false}, {8, 0, true}}));
    EXPECT_EQ(platform.batches[2], (std::vector<KeyEvent>{{13, 0, false}, {13, 0, true}}));
    EXPECT_EQ(scripted->processCalls.size(), 3u);  // every one was offered to the keyboard
    EXPECT_EQ(scripted->processCalls[1].character, u'\b');
}

TEST_F(OnScreenTyping, SmartBackspaceOfAClickedBackspaceTakesBackTheHostsOwnText) {
    // The keyboard handles the Backspace (smart backspace): only its edit is injected.
    const Answer answers[] = {{true, 0, u"\u0915"}, {true, 1, u"\u0915\u093E"}, {true, 1, u""}};
    scripted->answers.assign(std::begin(answers), std::end(answers));
    hook.typeOnScreenKey(u'k');
    hook.typeOnScreenKey(u'a');
    hook.typeOnScreenKey(u'\b');
    EXPECT_EQ(platform.screen, u"\u0915");
    EXPECT_EQ(platform.batches.back(), (std::vector<KeyEvent>{{8, 0, false}, {8, 0, true}}));
    EXPECT_EQ(platform.batches.size(), 3u);  // no Backspace of its own after the edit
}

TEST_F(OnScreenTyping, AClickOnTheKeyboardWindowKeepsTheWordEveryOtherClickEndsIt) {
    constexpr WindowId kKeyboardWindow = 77;
    hook.setOnScreenKeyboard(kKeyboardWindow);
    hook.typeOnScreenKey(u'k');
    const int resets = scripted->resets;
    hook.onMouseButton(kKeyboardWindow);
    EXPECT_EQ(scripted->resets, resets);
    hook.onMouseButton(5);
    EXPECT_EQ(scripted->resets, resets + 1);
    hook.onMouseButton(0);  // nothing known under the pointer
    EXPECT_EQ(scripted->resets, resets + 2);
    hook.setOnScreenKeyboard(0);  // closed: its old handle is any other window
    hook.onMouseButton(kKeyboardWindow);
    EXPECT_EQ(scripted->resets, resets + 3);
}

}  // namespace
}  // namespace talvorn
