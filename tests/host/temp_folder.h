// A fresh folder under the system's temporary folder, removed with everything in it.
#pragma once

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace talvorn::testing {

class TempFolder {
  public:
    TempFolder() {
        static std::atomic<int> counter{0};
        // The process id keeps test programs that run side by side apart, and the counter does the
        // same for folders within one process. A leftover from an earlier process with the same id
        // is cleared first.
        path_ = std::filesystem::temp_directory_path() /
                ("talvorn-host-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code error;
        // The error_code form does not throw for a file system error, so a failed removal can't
        // end the program from a destructor.
        std::filesystem::remove_all(path_, error);
    }
    // A copy would remove the same folder a second time while the other object still uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path file(std::string_view name) const { return path_ / name; }

    void write(std::string_view name, std::string_view bytes) const {
        std::ofstream out(file(name), std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    std::string read(std::string_view name) const {
        std::ifstream in(file(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

  private:
    std::filesystem::path path_;
};

}  // namespace talvorn::testing
