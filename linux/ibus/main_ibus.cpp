// ibus-engine-talvorn: the process that ibus-daemon starts for the Talvorn
// input methods (the component file's exec line, with --ibus).
#include <ibus.h>

#include <cstdio>

#include "component_file.h"
#include "engine_ibus.h"
#include "xdg_settings_location.h"

using namespace talvorn;
using namespace talvorn::desktop;

namespace {

// Loads the keyboard library, asks it for its languages and registers one engine name per language
// with the bus, all with the same engine type, then stays in the main loop until the bus
// connection drops. The engine objects work from the services filled here, so the library and
// languages come first, then the shared pointer, the factory, and the bus name last.
void quit(IBusBus*, gpointer) {
    ibus_quit();
}

bool exists(const std::filesystem::path& path) {
    std::error_code error;
    // With an error_code, a path that cannot be examined counts as absent instead of throwing.
    return std::filesystem::is_regular_file(path, error);
}

}  // namespace

int main(int, char**) {
    ibus_init();
    std::error_code error;
    std::filesystem::path programFolder =
        std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
    // Static, so that the pointer kept by setEngineServices stays valid while engine objects use
    // it.
    static EngineServices services;
    services.layout = layoutOf(programFolder, exists);
    // The keyboard library, loaded into this process, finds the same file.
    services.settingsFile = chooseSettingsFile(settingsSearchFor(programFolder));
    if (!services.keyboard.load(services.layout.keyboardLibrary)) {
        std::fprintf(stderr, "ibus-engine-talvorn: %s\n", services.keyboard.error().c_str());
        return 1;
    }
    services.languages =
        splitLanguageList(services.keyboard.text(services.keyboard.exports().getLanguages));
    setEngineServices(&services);

    IBusBus* bus = ibus_bus_new();
    if (!ibus_bus_is_connected(bus)) {
        std::fprintf(stderr, "ibus-engine-talvorn: cannot connect to the IBus daemon\n");
        return 1;
    }
    g_signal_connect(bus, "disconnected", G_CALLBACK(quit), nullptr);
    IBusFactory* factory = ibus_factory_new(ibus_bus_get_connection(bus));
    for (const std::u16string& language : services.languages)
        ibus_factory_add_engine(factory, engineName(language).c_str(), talvornEngineType());
    ibus_bus_request_name(bus, "org.freedesktop.IBus.Talvorn", 0);
    ibus_main();
    return 0;
}
