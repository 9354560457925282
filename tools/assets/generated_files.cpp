/*
 * Gathers the generated text files in memory, then either writes them below a folder or compares
 * them with the copies already there. deterministicFiles builds the sheets once and derives both
 * the tables and the help from them, so the two agree. Writing and comparing take the same list
 * and work on exact bytes, so a file just written is not reported as stale.
 */
#include "generated_files.h"

#include <fstream>
#include <iterator>

#include "sheet_text.h"

namespace talvorn::assets {

namespace {

std::string folderFile(const char* folder, const std::string& name) {
    return std::string(folder) + "/" + name;
}

bool readFile(const std::filesystem::path& path, std::string& content) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    content.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

}  // namespace

std::vector<GeneratedFile> deterministicFiles() {
    const std::vector<LanguageSheet> sheets = buildAllSheets();
    std::vector<GeneratedFile> files;
    for (const LanguageSheet& sheet : sheets)
        files.push_back(
            {folderFile(kTablesFolder, sheetFileName(sheet.language)), sheetText(sheet)});
    // The loop variable is not const, so the content can be moved out of the temporary vector,
    // which lives until the loop ends.
    for (GeneratedFile& source : helpSources(sheets))
        files.push_back({folderFile(kHelpSourceFolder, source.name), std::move(source.content)});
    return files;
}

bool writeFiles(const std::filesystem::path& distData, const std::vector<GeneratedFile>& files) {
    for (const GeneratedFile& file : files) {
        const std::filesystem::path path = distData / file.name;
        // A folder that cannot be made does not throw; the open below then fails and the flush
        // test returns false.
        std::error_code error;
        std::filesystem::create_directories(path.parent_path(), error);
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << file.content;
        if (!out.flush()) return false;
    }
    return true;
}

std::vector<std::string> staleFiles(const std::filesystem::path& distData,
                                    const std::vector<GeneratedFile>& files) {
    std::vector<std::string> stale;
    for (const GeneratedFile& file : files) {
        std::string committed;
        if (!readFile(distData / file.name, committed) || committed != file.content)
            stale.push_back(file.name);
    }
    return stale;
}

}  // namespace talvorn::assets
