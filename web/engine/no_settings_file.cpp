// In the browser the page owns the options and no settings file exists: the
// engine's settings reader and writer find nothing to read or write. Linked
// before the engine library, these keep its file streams (and the locale
// machinery they bring, two thirds of the module) out of the WebAssembly.
#include "settings_lines.h"

namespace talvorn {

bool readSettingLines(
    const std::filesystem::path&,
    const std::function<void(const std::u16string& key, const std::u16string& value)>&) {
    return false;
}

bool writeSettingLines(const std::filesystem::path&, const std::vector<SettingLine>&) {
    return false;
}

}  // namespace talvorn
