// The system's library loader, counting the libraries that are still loaded.
#pragma once

#include <memory>

#include "library.h"

namespace talvorn::testing {

// Passes each load to the system loader and wraps the library it gets in an object that raises the
// count now and lowers it when destroyed. A failed load returns null and leaves the count alone.
// The wrappers refer to the loader's own counter, so the loader must outlive them.
class CountingLoader : public LibraryLoader {
  public:
    std::unique_ptr<Library> load(const std::filesystem::path& fullPath) override {
        auto library = system_->load(fullPath);
        if (!library) return nullptr;
        ++loaded;
        return std::make_unique<Counted>(std::move(library), loaded);
    }

    int loaded = 0;  // libraries loaded and not yet released

  private:
    class Counted : public Library {
      public:
        Counted(std::unique_ptr<Library> library, int& count)
            : library_(std::move(library)), count_(count) {}
        // This body runs before library_ is destroyed, so the count drops just ahead of the
        // release.
        ~Counted() override { --count_; }
        void* symbol(const char* name) const override { return library_->symbol(name); }
        void* handle() const override { return library_->handle(); }

      private:
        std::unique_ptr<Library> library_;
        int& count_;
    };

    std::unique_ptr<LibraryLoader> system_ = makeSystemLibraryLoader();
};

inline std::filesystem::path fixturePath(const char* name) {
    return std::filesystem::path(TALVORN_FIXTURE_DIR) / (std::string(name) + libraryExtension());
}

}  // namespace talvorn::testing
