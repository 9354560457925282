// The tray popup menu as the portable code fills it; the platform layer implements it over
// the loaded menu resource.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace talvorn {

// Menu item texts are copied into buffers of 50 characters.
inline constexpr std::size_t kMenuTextMax = 49;

enum class MenuItemState { Enabled, Checked, Grayed };

class TrayMenu {
  public:
    using Handle = void*;
    virtual ~TrayMenu() = default;

    // The tray popup itself (its first item is a separator).
    virtual Handle root() = 0;
    virtual Handle createPopup() = 0;
    // Inserts a command item before command 0: at the top of the tray popup (before its
    // first separator), or appended to a new popup.
    virtual void insertItem(Handle target, int32_t id, std::u16string_view text) = 0;
    // Inserts a submenu item the same way.
    virtual void insertSubmenu(Handle target, Handle popup, std::u16string_view text) = 0;
    // Sets text and state of the item with this command id.
    virtual void setItem(int32_t id, std::u16string_view text, MenuItemState state) = 0;
};

// The text cut to kMenuTextMax units (never between the two halves of a surrogate pair).
std::u16string_view menuText(std::u16string_view text);

}  // namespace talvorn
