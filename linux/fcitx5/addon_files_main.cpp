// Writes fcitx5's files for an installation prefix:
//   talvorn-fcitx5-files KEYBOARD_LIBRARY TABLES_FOLDER PREFIX OUTPUT_FOLDER
// OUTPUT_FOLDER/addon/talvorn.conf names PREFIX's addon library;
// OUTPUT_FOLDER/inputmethod/talvorn-LANGUAGE.conf lists each language of the
// keyboard library with its icon under PREFIX and the syllable on it, read from
// its table in TABLES_FOLDER.
#include <fstream>
#include <iostream>

#include "addon_files.h"
#include "utf.h"

using namespace talvorn;
using namespace talvorn::desktop;

namespace {

bool writeFile(const std::filesystem::path& path, const std::string& text) {
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (out) return true;
    std::cerr << "talvorn-fcitx5-files: cannot write " << path.string() << "\n";
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::cerr
            << "usage: talvorn-fcitx5-files KEYBOARD_LIBRARY TABLES_FOLDER PREFIX OUTPUT_FOLDER\n";
        return 2;
    }
    PluginKeyboard keyboard;
    if (!keyboard.load(argv[1])) {
        std::cerr << "talvorn-fcitx5-files: " << keyboard.error() << "\n";
        return 1;
    }
    std::filesystem::path prefix = argv[3];
    std::filesystem::path output = argv[4];
    std::vector<EngineRow> rows;
    std::string error;
    if (!listEngines(keyboard, argv[2], installedLayout(prefix), rows, error)) {
        std::cerr << "talvorn-fcitx5-files: " << error << "\n";
        return 1;
    }
    std::string version = toUtf8(keyboard.text(keyboard.exports().getKBVersion));
    if (!writeFile(output / "addon" / (std::string(kAddonName) + ".conf"),
                   addonFile(addonLibrary(prefix), version)))
        return 1;
    for (const EngineRow& row : rows)
        if (!writeFile(output / "inputmethod" / (engineName(row.language) + ".conf"),
                       inputMethodFile(row)))
            return 1;
    return 0;
}
