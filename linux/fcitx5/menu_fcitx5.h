// The options menu of the input method as fcitx5 actions in the input
// context's status area (the panel's or tray icon's menu).
#pragma once

#include <fcitx/action.h>
#include <fcitx/inputcontext.h>
#include <fcitx/menu.h>
#include <fcitx/userinterfacemanager.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "settings_menu.h"

namespace talvorn::desktop {

// Activating an item: its name and whether it is to be checked.
using MenuChosen = std::function<void(fcitx::InputContext*, const std::string&, bool)>;

class MenuAction : public fcitx::Action {
  public:
    explicit MenuAction(const MenuChosen& chosen) : chosen_(chosen) {}
    // Takes the item's label and state, and its children's.
    void show(const MenuItem& item, fcitx::UserInterfaceManager& interface);

    std::string shortText(fcitx::InputContext*) const override { return item_.label; }
    std::string icon(fcitx::InputContext*) const override { return {}; }
    bool isChecked(fcitx::InputContext*) const override { return item_.checked; }
    void activate(fcitx::InputContext* context) override;

  private:
    const MenuChosen& chosen_;
    MenuItem item_;
    std::unique_ptr<fcitx::Menu> submenu_;
    std::vector<std::unique_ptr<MenuAction>> children_;
};

// One action for each item any language's menu has, registered once under
// "talvorn-" and the item's name (":" in it as ".").
class SettingsActions {
  public:
    SettingsActions(fcitx::UserInterfaceManager& interface, MenuChosen chosen)
        : interface_(interface), chosen_(std::move(chosen)) {}
    // Puts the language's menu, with the settings' values, in the context's
    // status area in place of what was there.
    void show(fcitx::InputContext& context, const std::vector<MenuItem>& menu);

  private:
    fcitx::UserInterfaceManager& interface_;
    MenuChosen chosen_;
    std::map<std::string, std::unique_ptr<MenuAction>> actions_;
};

}  // namespace talvorn::desktop
