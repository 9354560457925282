// Writes the IBus component file for an installation prefix:
//   talvorn-ibus-component KEYBOARD_LIBRARY TABLES_FOLDER PREFIX OUTPUT_FILE
// The languages, their icons and the description come from the keyboard
// library's exports; the symbol of each language is the syllable drawn on its
// icon, read from its table in TABLES_FOLDER.
#include <fstream>
#include <iostream>

#include "component_file.h"
#include "install_layout.h"
#include "language_codes.h"
#include "plugin_binding.h"
#include "utf.h"

using namespace talvorn;
using namespace talvorn::desktop;

namespace {

// The text of the "icon" line of a language table: "icon", id, syllable.
std::string iconSyllable(const std::filesystem::path& table) {
    std::ifstream in(table);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("icon\t", 0) != 0) continue;
        size_t tab = line.find('\t', 5);
        if (tab != std::string::npos) return line.substr(tab + 1);
    }
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::cerr
            << "usage: talvorn-ibus-component KEYBOARD_LIBRARY TABLES_FOLDER PREFIX OUTPUT_FILE\n";
        return 2;
    }
    PluginKeyboard keyboard;
    if (!keyboard.load(argv[1])) {
        std::cerr << "talvorn-ibus-component: " << keyboard.error() << "\n";
        return 1;
    }
    std::filesystem::path prefix = argv[3];
    InstallLayout layout = installedLayout(prefix);
    std::vector<EngineRow> engines;
    for (const std::u16string& language :
         splitLanguageList(keyboard.text(keyboard.exports().getLanguages))) {
        keyboard.select(language);
        std::filesystem::path table =
            std::filesystem::path(argv[2]) / (languageSlug(language) + ".txt");
        std::string symbol = iconSyllable(table);
        const char* code = languageCode(language);
        if (!code || symbol.empty()) {
            std::cerr << "talvorn-ibus-component: no "
                      << (code ? "icon syllable in " + table.string() : "language code") << " for "
                      << toUtf8(language) << "\n";
            return 1;
        }
        std::filesystem::path icon =
            layout.icons / ("TalvornIndic-" + std::to_string(keyboard.iconId()) + ".ico");
        engines.push_back({language, code, symbol, icon});
    }
    ComponentInfo info{prefix / "libexec" / "ibus-engine-talvorn",
                       toUtf8(keyboard.text(keyboard.exports().getKBVersion)),
                       toUtf8(keyboard.text(keyboard.exports().getKBDescription)),
                       toUtf8(keyboard.text(keyboard.exports().getKBCopyright)),
                       TALVORN_LICENSE,
                       TALVORN_HOMEPAGE};
    std::ofstream out(argv[4], std::ios::binary | std::ios::trunc);
    out << componentXml(info, engines);
    if (!out) {
        std::cerr << "talvorn-ibus-component: cannot write " << argv[4] << "\n";
        return 1;
    }
    return 0;
}
