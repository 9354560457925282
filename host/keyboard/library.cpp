/*
 * Lists the plug-in candidates of a folder by extension, without loading them or descending into
 * subfolders.
 */
#include "library.h"

#include <system_error>

namespace talvorn {

namespace {

bool hasLibraryExtension(const std::filesystem::path& file) {
    std::u16string extension = file.extension().u16string();
    // Folds ASCII capitals only, so "Keys.DLL" matches ".dll".
    for (auto& unit : extension) {
        if (unit >= u'A' && unit <= u'Z') unit = static_cast<char16_t>(unit + 32);
    }
    return extension == std::filesystem::path(libraryExtension()).u16string();
}

}  // namespace

const char* libraryExtension() {
#ifdef _WIN32
    return ".dll";
#else
    return ".so";
#endif
}

std::vector<std::filesystem::path> LibraryLoader::findLibraries(
    const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    std::filesystem::directory_iterator entries(folder, error);
    // A missing or unreadable folder gives an empty list instead of an exception.
    if (error) return files;
    for (const auto& entry : entries) {
        std::error_code typeError;
        if (entry.is_directory(typeError) || !hasLibraryExtension(entry.path())) continue;
        // Made absolute because the Windows loader refuses relative paths.
        files.push_back(std::filesystem::absolute(entry.path(), typeError));
    }
    return files;
}

}  // namespace talvorn
