// The IBus component file: one input method per language, all served by one
// program.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "input_method_list.h"

namespace talvorn::desktop {

struct ComponentInfo {
    std::filesystem::path program;  // the engine program, run with --ibus
    std::string version;
    std::string description;
    std::string copyright;
    std::string license;
    std::string homepage;
};

std::string componentXml(const ComponentInfo& info, const std::vector<EngineRow>& engines);

}  // namespace talvorn::desktop
