// Menu ids of the languages and the language entries of the tray menu.
#include "kb_menu.h"

#include <gtest/gtest.h>

#include "counting_loader.h"
#include "host_fakes.h"

namespace talvorn {
namespace {

using testing::CountingLoader;
using testing::RecordingTrayMenu;
using testing::ScriptedKeyboard;

class KBMenuTest : public ::testing::Test {
  protected:
    ScriptedKeyboard& add(std::u16string name, std::u16string languages,
                          std::u16string enabled = {}) {
        auto keyboard = std::make_unique<ScriptedKeyboard>(std::move(name), std::move(languages),
                                                           std::move(enabled));
        // Taken before the move hands the keyboard to the manager; the object itself stays where
        // it is, so the reference holds while the manager keeps it.
        ScriptedKeyboard& added = *keyboard;
        manager.addKeyboard(std::move(keyboard));
        return added;
    }

    // The texts inserted into one target, in order.
    std::vector<std::u16string> textsIn(TrayMenu::Handle target) const {
        std::vector<std::u16string> texts;
        for (const auto& item : tray.items) {
            if (item.target == target) texts.push_back(item.text);
        }
        return texts;
    }

    CountingLoader loader;
    // Built from loader, so loader must be declared above it.
    KeyboardManager manager{loader};
    KBMenu menu;
    RecordingTrayMenu tray;
};

TEST_F(KBMenuTest, BuiltInKeyboardAloneGetsOneId) {
    EXPECT_EQ(menu.build(manager, 5000), 5001);
    EXPECT_EQ(menu.findId(u"TalvornIME", u"English"), 5000);
    EXPECT_EQ(menu.findNames(5000).language, u"English");
}

TEST_F(KBMenuTest, IdsGoToKeyboardsInDescendingNameOrderAndLanguagesInListOrder) {
    add(u"Talvorn Indic", u"Tamil,Hindi,Bengali");
    EXPECT_EQ(menu.build(manager, 5000), 5004);
    EXPECT_EQ(menu.findId(u"TalvornIME", u"English"), 5000);
    EXPECT_EQ(menu.findId(u"Talvorn Indic", u"Tamil"), 5001);
    EXPECT_EQ(menu.findId(u"Talvorn Indic", u"Bengali"), 5003);
    const LanguageChoice names = menu.findNames(5002);
    EXPECT_EQ(names.keyboard, u"Talvorn Indic");
    EXPECT_EQ(names.language, u"Hindi");
    // Names match by exact case; 0 stands for no id.
    EXPECT_EQ(menu.findId(u"Talvorn Indic", u"hindi"), 0);
    EXPECT_EQ(menu.findId(u"Nobody", u"Hindi"), 0);
    EXPECT_EQ(menu.findNames(5004).keyboard, u"");
    EXPECT_EQ(menu.findNames(0).language, u"");
}

TEST_F(KBMenuTest, EmptyAndRepeatedNamesStillConsumeIds) {
    add(u"Odd", u"A,A,,B,");
    // Four commas make five names, A, A, empty, B and empty, which take 5001 to 5005; findId gives
    // the first id of a repeated name.
    EXPECT_EQ(menu.build(manager, 5000), 5000 + 1 + 5);
    // "TalvornIME" sorts after "Odd", so English comes first.
    EXPECT_EQ(menu.findId(u"Odd", u"A"), 5001);
    EXPECT_EQ(menu.findNames(5002).language, u"");  // the repeat's id stays unused
    EXPECT_EQ(menu.findId(u"Odd", u""), 5003);
    EXPECT_EQ(menu.findId(u"Odd", u"B"), 5004);

    add(u"Empty", u"");
    KBMenu again;
    // An empty list still counts as one empty name. Empty sorts below Odd, so its id follows Odd's
    // five: 5006.
    EXPECT_EQ(again.build(manager, 5000), 5000 + 1 + 5 + 1);
    EXPECT_EQ(again.findId(u"Empty", u""), 5006);
}

TEST_F(KBMenuTest, TwoKeyboardsStandFlatWithOnlyWholeEnabledNames) {
    add(u"Talvorn Indic", u"Hind,Hindi,Tamil,Bengali", u"Tamil,Hindi");
    menu.build(manager, 5000);
    menu.insertItems(tray, manager);
    // Order comes from the language list, not from the enabled list, and Hind stays out although
    // it is a part of Hindi.
    EXPECT_EQ(textsIn(tray.root()), (std::vector<std::u16string>{u"Hindi", u"Tamil", u"English"}));
    EXPECT_EQ(tray.items.front().id, menu.findId(u"Talvorn Indic", u"Hindi"));
}

TEST_F(KBMenuTest, ThreeKeyboardsGetSubmenusExceptTheLastInNameOrder) {
    add(u"Alpha", u"One,Two");
    add(u"Beta", u"Three");
    menu.build(manager, 5000);
    menu.insertItems(tray, manager);
    // One and Two go into their popup before the popup's own entry is added to the root, hence
    // index 2 for Alpha; Three, Beta and English make up the six.
    ASSERT_EQ(tray.items.size(), 6u);
    const auto& alphaEntry = tray.items[2];
    EXPECT_EQ(alphaEntry.text, u"Alpha");
    EXPECT_EQ(alphaEntry.target, tray.root());
    EXPECT_EQ(textsIn(alphaEntry.popup), (std::vector<std::u16string>{u"One", u"Two"}));
    EXPECT_EQ(textsIn(tray.root()), (std::vector<std::u16string>{u"Alpha", u"Beta", u"English"}));
}

TEST_F(KBMenuTest, LongNamesAreCutTo49Units) {
    const std::u16string longName(60, u'x');
    add(u"Talvorn Indic", longName);
    menu.build(manager, 5000);
    menu.insertItems(tray, manager);
    EXPECT_EQ(tray.items.front().text, std::u16string(49, u'x'));
    // 48 letters and a surrogate pair make 50 units. A cut at 49 would keep half of the pair, so
    // the pair goes whole and 48 remain.
    EXPECT_EQ(menuText(std::u16string(48, u'x') + u"\U0001F600").size(), 48u);
}

}  // namespace
}  // namespace talvorn
