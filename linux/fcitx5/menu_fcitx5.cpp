/*
 * Turns the options menu into fcitx5 actions and reports a chosen item through one callback.
 * SettingsActions keeps its actions by item name and refills them at each showing, so all input
 * contexts share them and the latest menu shown sets their labels and checks. Submenu items hold
 * their children as further actions, filled the same way.
 */
#include "menu_fcitx5.h"

#include <fcitx/statusarea.h>

#include <algorithm>

namespace talvorn::desktop {

namespace {

// Panels split an action's description at ":", so a radio item's name
// ("HindiTypingRule:Anusvar") takes "." in its place.
std::string actionName(const MenuItem& item) {
    std::string name = "talvorn-" + item.name;
    std::replace(name.begin(), name.end(), ':', '.');
    return name;
}

}  // namespace

void MenuAction::show(const MenuItem& item, fcitx::UserInterfaceManager& interface) {
    // The name is empty until registration, so later showings only refresh the item.
    if (name().empty()) registerAction(actionName(item), &interface);
    item_ = item;
    setCheckable(item.kind == MenuItem::Kind::Toggle || item.kind == MenuItem::Kind::Radio);
    if (item.kind == MenuItem::Kind::Submenu) {
        if (!submenu_) {
            submenu_ = std::make_unique<fcitx::Menu>();
            setMenu(submenu_.get());
        }
        for (size_t i = 0; i < item.children.size(); ++i) {
            // Children are reused by position: with two kept and three items, only i = 2 makes a
            // new one.
            bool added = i == children_.size();
            if (added) children_.push_back(std::make_unique<MenuAction>(chosen_));
            children_[i]->show(item.children[i], interface);
            if (added) submenu_->addAction(children_[i].get());
        }
    }
    // The child actions hold their own items, so the nested copies can go.
    item_.children.clear();
}

void MenuAction::activate(fcitx::InputContext* context) {
    if (item_.kind == MenuItem::Kind::Submenu) return;
    // A radio item always asks to be checked, even when it already is; a toggle asks for the
    // opposite of what it shows.
    chosen_(context, item_.name, item_.kind == MenuItem::Kind::Radio || !item_.checked);
}

void SettingsActions::show(fcitx::InputContext& context, const std::vector<MenuItem>& menu) {
    fcitx::StatusArea& area = context.statusArea();
    area.clearGroup(fcitx::StatusGroup::InputMethod);
    for (const MenuItem& item : menu) {
        // A new name gives an empty pointer here, filled once below; the action refers to chosen_,
        // which must outlive it.
        std::unique_ptr<MenuAction>& action = actions_[item.name];
        if (!action) action = std::make_unique<MenuAction>(chosen_);
        action->show(item, interface_);
        area.addAction(fcitx::StatusGroup::InputMethod, action.get());
    }
    context.updateUserInterface(fcitx::UserInterfaceComponent::StatusArea);
}

}  // namespace talvorn::desktop
