// Libraries on Windows: LoadLibraryW by full path, GetProcAddress, FreeLibrary.
#include <windows.h>

#include "library.h"

namespace talvorn {

namespace {

class Win32Library : public Library {
  public:
    explicit Win32Library(HMODULE module) : module_(module) {}
    ~Win32Library() override { FreeLibrary(module_); }
    Win32Library(const Win32Library&) = delete;
    Win32Library& operator=(const Win32Library&) = delete;

    void* symbol(const char* name) const override {
        return reinterpret_cast<void*>(GetProcAddress(module_, name));
    }
    void* handle() const override { return module_; }

  private:
    HMODULE module_;
};

class Win32Loader : public LibraryLoader {
  public:
    std::unique_ptr<Library> load(const std::filesystem::path& fullPath) override {
        // A full path, so that no other folder of the search order can supply the file.
        if (!fullPath.is_absolute()) return nullptr;
        const UINT previous = SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
        HMODULE module = LoadLibraryW(fullPath.c_str());
        SetErrorMode(previous);
        if (module == nullptr) return nullptr;
        return std::make_unique<Win32Library>(module);
    }
};

}  // namespace

std::unique_ptr<LibraryLoader> makeSystemLibraryLoader() {
    return std::make_unique<Win32Loader>();
}

}  // namespace talvorn
