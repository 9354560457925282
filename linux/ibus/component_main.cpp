// Writes the IBus component file for an installation prefix:
//   talvorn-ibus-component KEYBOARD_LIBRARY TABLES_FOLDER PREFIX OUTPUT_FILE
// The languages, their icons and the description come from the keyboard
// library's exports; the symbol of each language is the syllable drawn on its
// icon, read from its table in TABLES_FOLDER.
#include <fstream>
#include <iostream>

#include "component_file.h"
#include "install_layout.h"
#include "plugin_binding.h"
#include "utf.h"

using namespace talvorn;
using namespace talvorn::desktop;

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
    std::vector<EngineRow> engines;
    std::string error;
    if (!listEngines(keyboard, argv[2], installedLayout(prefix), engines, error)) {
        std::cerr << "talvorn-ibus-component: " << error << "\n";
        return 1;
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
