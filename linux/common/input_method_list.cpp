/*
 * Builds the rows of input methods from the loaded keyboard's language list and turns an input
 * method name back into its language. Each row joins what the keyboard, the language codes, the
 * table file and the install layout give for one language. Names are never parsed: the way back
 * builds the name of each candidate and compares.
 */
#include "input_method_list.h"

#include <algorithm>
#include <fstream>

#include "language_codes.h"
#include "utf.h"

namespace talvorn::desktop {

namespace {

// The text of the "icon" line of a language table: "icon", id, syllable.
std::string iconSyllable(const std::filesystem::path& table) {
    std::ifstream in(table);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("icon\t", 0) != 0) continue;
        // The search starts behind the first tab, at index 4, and so finds the second: "icon",
        // 1005 and "ka" give "ka". A line without a second tab is passed over.
        size_t tab = line.find('\t', 5);
        if (tab != std::string::npos) return line.substr(tab + 1);
    }
    // A table that cannot be opened also ends here, and listEngines reports it as a missing
    // syllable.
    return {};
}

}  // namespace

std::string engineName(std::u16string_view language) {
    return "talvorn-" + languageSlug(language);
}

std::vector<std::u16string> splitLanguageList(std::u16string_view list) {
    std::vector<std::u16string> names;
    size_t start = 0;
    while (start <= list.size()) {
        // After the last comma the end is the list's length, so the last name is taken and start
        // then passes the end. Empty parts are dropped: "Hindi,,Tamil" gives two names.
        size_t comma = std::min(list.find(u',', start), list.size());
        if (comma > start) names.emplace_back(list.substr(start, comma - start));
        start = comma + 1;
    }
    return names;
}

std::u16string languageOfEngine(std::string_view name,
                                const std::vector<std::u16string>& languages) {
    for (const std::u16string& language : languages)
        if (engineName(language) == name) return language;
    return {};
}

bool listEngines(PluginKeyboard& keyboard, const std::filesystem::path& tablesFolder,
                 const InstallLayout& layout, std::vector<EngineRow>& rows, std::string& error) {
    rows.clear();
    for (const std::u16string& language :
         splitLanguageList(keyboard.text(keyboard.exports().getLanguages))) {
        // iconId() below takes no language, so the selection must come first. The keyboard stays
        // on the last language reached.
        keyboard.select(language);
        std::filesystem::path table = tablesFolder / (languageSlug(language) + ".txt");
        std::string symbol = iconSyllable(table);
        const char* code = languageCode(language);
        if (!code || symbol.empty()) {
            error = "no " + (code ? "icon syllable in " + table.string() : "language code") +
                    " for " + toUtf8(language);
            // Rows of earlier languages remain, so the list is complete only when the result is
            // true.
            return false;
        }
        std::filesystem::path icon =
            layout.icons / ("TalvornIndic-" + std::to_string(keyboard.iconId()) + ".ico");
        rows.push_back({language, code, symbol, icon});
    }
    return true;
}

}  // namespace talvorn::desktop
