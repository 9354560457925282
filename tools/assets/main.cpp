// talvorn_assets write|check DIST-DATA-FOLDER: writes the language tables and
// help sources derived from the engine, or checks that the committed ones are
// current.
#include <iostream>
#include <string>

#include "generated_files.h"

namespace {

// Kept apart from 1, which main returns when files are stale or cannot be written, so a script can
// tell a wrong call from a failed run.
constexpr int kUsageError = 2;

// Returns 0 only when staleFiles names nothing; otherwise each stale file is listed before the one
// hint on regenerating them.
int check(const std::filesystem::path& distData) {
    const auto stale = talvorn::assets::staleFiles(distData, talvorn::assets::deterministicFiles());
    for (const std::string& name : stale)
        std::cerr << "talvorn_assets: " << (distData / name).string()
                  << " does not match the rule tables\n";
    if (stale.empty()) return 0;
    std::cerr << "talvorn_assets: the rules changed since the assets were made: "
                 "run tools/assets/generate.sh and commit dist-data/ and the icons\n";
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    // Any other argument count leaves command empty, which falls through to the usage text, so
    // argv[2] is read only when it exists.
    const std::string command = argc == 3 ? argv[1] : "";
    if (command == "write") {
        if (talvorn::assets::writeFiles(argv[2], talvorn::assets::deterministicFiles())) return 0;
        std::cerr << "talvorn_assets: cannot write below " << argv[2] << "\n";
        return 1;
    }
    if (command == "check") return check(argv[2]);
    std::cerr << "usage: talvorn_assets write|check DIST-DATA-FOLDER\n";
    return kUsageError;
}
