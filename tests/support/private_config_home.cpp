/*
 * A function-local static owns the temporary folder: the first call creates it, an initializer in
 * this file makes that call early, and the static's destructor deletes the folder at exit.
 */
#include "private_config_home.h"

#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace talvorn::testing {

namespace {

class PrivateConfigHome {
  public:
    PrivateConfigHome() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "talvorn-config-XXXXXX").string();
        // mkdtemp replaces the X's in the buffer itself, so the path is taken from pattern only
        // afterwards.
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot create a configuration folder");
        path_ = pattern;
        setenv("XDG_CONFIG_HOME", path_.c_str(), 1);
    }
    ~PrivateConfigHome() {
        // With an error code, a failed removal is ignored instead of throwing out of the
        // destructor, which would end the program.
        std::error_code error;
        std::filesystem::remove_all(path_, error);
    }
    PrivateConfigHome(const PrivateConfigHome&) = delete;
    PrivateConfigHome& operator=(const PrivateConfigHome&) = delete;

    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

const PrivateConfigHome& theConfigHome() {
    static const PrivateConfigHome home;
    return home;
}

// Set before any test runs and before any plug-in is loaded.
[[maybe_unused]] const bool configHomeReady = (theConfigHome(), true);

}  // namespace

const std::filesystem::path& privateConfigHome() {
    return theConfigHome().path();
}

}  // namespace talvorn::testing
