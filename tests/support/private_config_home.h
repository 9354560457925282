// Every test program gets a configuration folder of its own: XDG_CONFIG_HOME
// points at a fresh temporary folder from before main until exit, so that no
// user's settings, and no earlier run's, reach a plug-in the tests load.
#pragma once

#include <filesystem>

namespace talvorn::testing {

// The folder XDG_CONFIG_HOME names for this test program.
const std::filesystem::path& privateConfigHome();

}  // namespace talvorn::testing
