// The addon's entry point: fcitx5 loads this library when one of the Talvorn
// input methods is first used, and the factory makes the engine.
#include <dlfcn.h>
#include <fcitx-utils/log.h>
#include <fcitx/addonfactory.h>
#include <fcitx/addonmanager.h>

#include "addon_files.h"
#include "engine_fcitx5.h"
#include "input_method_list.h"
#include "xdg_settings_location.h"

namespace talvorn::desktop {

namespace {

bool exists(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

// The folder this library was loaded from.
std::filesystem::path addonFolder() {
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void*>(&addonFolder), &info) || !info.dli_fname) return {};
    return std::filesystem::path(info.dli_fname).parent_path();
}

std::filesystem::path programFolder() {
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
}

class TalvornAddonFactory : public fcitx::AddonFactory {
  public:
    fcitx::AddonInstance* create(fcitx::AddonManager* manager) override {
        auto services = std::make_unique<EngineServices>();
        services->layout = addonLayout(addonFolder(), exists);
        // The keyboard library, loaded into this process, finds the same file.
        services->settingsFile = chooseSettingsFile(settingsSearchFor(programFolder()));
        if (!services->keyboard.load(services->layout.keyboardLibrary)) {
            FCITX_ERROR() << "Talvorn: " << services->keyboard.error();
            return nullptr;
        }
        services->languages =
            splitLanguageList(services->keyboard.text(services->keyboard.exports().getLanguages));
        return new TalvornEngine(manager->instance(), std::move(services));
    }
};

}  // namespace

}  // namespace talvorn::desktop

FCITX_ADDON_FACTORY(talvorn::desktop::TalvornAddonFactory)
