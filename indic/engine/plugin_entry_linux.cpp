// Library load and unload on Linux.
#include "TalvornIndic.h"
#include "plugin_engine.h"

namespace talvorn {

namespace {

__attribute__((constructor)) void onLibraryLoad() { createPluginEngine(); }
__attribute__((destructor)) void onLibraryUnload() { destroyPluginEngine(); }

}  // namespace

}  // namespace talvorn

void reportUnexpectedLanguageName() {}

extern "C" TalvornWindow getSettingsDialog(TalvornWindow) { return nullptr; }
