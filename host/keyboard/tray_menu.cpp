#include "tray_menu.h"

namespace talvorn {

std::u16string_view menuText(std::u16string_view text) {
    if (text.size() <= kMenuTextMax) return text;
    std::size_t length = kMenuTextMax;
    const char16_t last = text[length - 1];
    if (last >= 0xD800 && last <= 0xDBFF) --length;  // keep a surrogate pair whole
    return text.substr(0, length);
}

}  // namespace talvorn
