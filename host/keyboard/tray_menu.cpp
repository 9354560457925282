/*
 * Shortens menu texts through cutUtf16, with kMenuTextMax as the limit.
 */
#include "tray_menu.h"

#include "utf16_cut.h"

namespace talvorn {

std::u16string_view menuText(std::u16string_view text) {
    return cutUtf16(text, kMenuTextMax);
}

}  // namespace talvorn
