// The tray popup menu over the loaded menu resource 109.
#pragma once

#include <windows.h>

#include "tray_menu.h"

namespace talvorn {

class Win32TrayMenu : public TrayMenu {
  public:
    // Loads the menu resource; destroying the object destroys the menu.
    explicit Win32TrayMenu(HINSTANCE instance);
    ~Win32TrayMenu() override;
    Win32TrayMenu(const Win32TrayMenu&) = delete;
    Win32TrayMenu& operator=(const Win32TrayMenu&) = delete;

    bool loaded() const { return menu_ != nullptr; }
    HMENU popup() const { return GetSubMenu(menu_, 0); }

    Handle root() override;
    Handle createPopup() override;
    void insertItem(Handle target, int32_t id, std::u16string_view text) override;
    void insertSubmenu(Handle target, Handle popup, std::u16string_view text) override;
    void setItem(int32_t id, std::u16string_view text, MenuItemState state) override;

  private:
    HMENU menu_ = nullptr;
};

}  // namespace talvorn
