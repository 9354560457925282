// Libraries on Linux: dlopen and dlsym.
#include <dlfcn.h>

#include "library.h"

namespace talvorn {

namespace {

class DlLibrary : public Library {
  public:
    explicit DlLibrary(void* handle) : handle_(handle) {}
    ~DlLibrary() override { dlclose(handle_); }
    DlLibrary(const DlLibrary&) = delete;
    DlLibrary& operator=(const DlLibrary&) = delete;

    void* symbol(const char* name) const override { return dlsym(handle_, name); }
    void* handle() const override { return handle_; }

  private:
    void* handle_;
};

class DlLoader : public LibraryLoader {
  public:
    std::unique_ptr<Library> load(const std::filesystem::path& fullPath) override {
        // RTLD_LOCAL keeps each plug-in's exports apart from the next one's.
        void* handle = dlopen(fullPath.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr) return nullptr;
        return std::make_unique<DlLibrary>(handle);
    }
};

}  // namespace

std::unique_ptr<LibraryLoader> makeSystemLibraryLoader() {
    return std::make_unique<DlLoader>();
}

}  // namespace talvorn
