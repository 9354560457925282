// Loading shared libraries behind a small interface (dlopen on Linux, LoadLibraryW on
// Windows), so that keyboards can be bound and tested without the platform.
#pragma once

#include <filesystem>
#include <memory>
#include <vector>

namespace talvorn {

// A loaded library; destroying it releases the library.
class Library {
  public:
    virtual ~Library() = default;
    // The address of an export, or null when the library lacks it.
    virtual void* symbol(const char* name) const = 0;
    // The platform's module handle (HMODULE on Windows), used to load its resources.
    virtual void* handle() const = 0;
};

class LibraryLoader {
  public:
    virtual ~LibraryLoader() = default;
    // Loads the library at this full path, or returns null.
    virtual std::unique_ptr<Library> load(const std::filesystem::path& fullPath) = 0;
    // The keyboard library files of a folder ("*.dll" on Windows, "*.so" elsewhere),
    // as full paths in the order the file system lists them.
    virtual std::vector<std::filesystem::path> findLibraries(const std::filesystem::path& folder);
};

// The loader of this platform (library_linux.cpp, library_windows.cpp).
std::unique_ptr<LibraryLoader> makeSystemLibraryLoader();
// ".dll" on Windows, ".so" elsewhere.
const char* libraryExtension();

}  // namespace talvorn
