/*
 * Loads the tray menu from the program's resources, then fills and updates it through Win32 menu
 * handles. The first submenu of the loaded menu is the popup that callers get as root. They insert
 * entries or further popups into a handle and later change an entry by its command id alone, which
 * Windows looks up through the submenus too.
 */
#include "tray_menu_windows.h"

#include <array>

#include "resource.h"

namespace talvorn {

namespace {

// Menu texts go through a buffer of 50 characters.
using MenuText = std::array<wchar_t, kMenuTextMax + 1>;

MenuText toMenuText(std::u16string_view text) {
    MenuText buffer{};
    const std::u16string_view cut = menuText(text);
    // The limit is checked again here so that the extra last element stays zero and ends the
    // string.
    for (std::size_t i = 0; i < cut.size() && i < kMenuTextMax; ++i)
        buffer[i] = static_cast<wchar_t>(cut[i]);
    return buffer;
}

UINT toState(MenuItemState state) {
    switch (state) {
        case MenuItemState::Checked:
            return MFS_CHECKED;
        case MenuItemState::Grayed:
            return MFS_GRAYED;
        case MenuItemState::Enabled:
            break;
    }
    // This value is zero, so setting it as the whole state also removes an earlier check mark or
    // graying.
    return MFS_ENABLED;
}

HMENU toMenu(TrayMenu::Handle handle) {
    return static_cast<HMENU>(handle);
}

}  // namespace

Win32TrayMenu::Win32TrayMenu(HINSTANCE instance)
    : menu_(LoadMenuW(instance, MAKEINTRESOURCEW(IDR_TRAY_MENU))) {}

Win32TrayMenu::~Win32TrayMenu() {
    if (menu_ != nullptr) DestroyMenu(menu_);  // also destroys the inserted popups
}

TrayMenu::Handle Win32TrayMenu::root() {
    return popup();
}

TrayMenu::Handle Win32TrayMenu::createPopup() {
    return CreatePopupMenu();
}

void Win32TrayMenu::insertItem(Handle target, int32_t id, std::u16string_view text) {
    MenuText buffer = toMenuText(text);
    MENUITEMINFOW item{};
    item.cbSize = sizeof(item);
    item.fMask = MIIM_STRING | MIIM_ID;
    item.wID = static_cast<UINT>(id);
    item.dwTypeData = buffer.data();
    // FALSE makes the 0 a command id to insert before, not a position.
    InsertMenuItemW(toMenu(target), 0, FALSE, &item);
}

void Win32TrayMenu::insertSubmenu(Handle target, Handle popupMenu, std::u16string_view text) {
    MenuText buffer = toMenuText(text);
    MENUITEMINFOW item{};
    item.cbSize = sizeof(item);
    item.fMask = MIIM_STRING | MIIM_SUBMENU;
    item.hSubMenu = toMenu(popupMenu);
    item.dwTypeData = buffer.data();
    InsertMenuItemW(toMenu(target), 0, FALSE, &item);
}

void Win32TrayMenu::setItem(int32_t id, std::u16string_view text, MenuItemState state) {
    // 0 stands for no item: the call below searches by command id, and separators can carry 0.
    if (id == 0) return;
    MenuText buffer = toMenuText(text);
    MENUITEMINFOW item{};
    item.cbSize = sizeof(item);
    item.fMask = MIIM_STATE | MIIM_STRING;
    item.fState = toState(state);
    item.dwTypeData = buffer.data();
    SetMenuItemInfoW(menu_, static_cast<UINT>(id), FALSE, &item);
}

}  // namespace talvorn
