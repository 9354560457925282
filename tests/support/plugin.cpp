#include "plugin.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <stdexcept>
#include <tuple>

#include "private_config_home.h"

namespace talvorn::testing {

namespace fs = std::filesystem;

namespace {

fs::path executableFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

std::string settingsFileFor(const Settings& s) {
    auto latin = [](const std::u16string& text) { return std::string(text.begin(), text.end()); };
    return "SelectedLanguages=" + latin(kAllLanguages) +
           "\r\nDigitInEnglish=" + (s.digitsLatin ? "1" : "0") +
           "\r\nOutputFullLetter=" + (s.fullLetters ? "1" : "0") +
           "\r\nBackspaceEnabled=" + (s.smartBackspace ? "1" : "0") +
           "\r\nHindiTypingRule=" + latin(s.hindiRule) +
           "\r\nKannadaTypingRule=" + latin(s.kannadaRule) +
           "\r\nKashmiriTypingRule=" + latin(s.kashmiriRule) +
           "\r\nOutputNormalized=" + (s.normalized ? "1" : "0") + "\r\n";
}

template <typename Function>
void bind(void* library, const char* name, Function& slot) {
    slot = reinterpret_cast<Function>(dlsym(library, name));
    if (!slot) throw std::runtime_error(std::string("plug-in lacks export ") + name);
}

// Where a copy of the plug-in finds its settings file.
enum class SettingsPlace {
    // The process's own configuration folder, which no other process reads.
    ConfigurationFolder,
    // Beside the test program, where it wins over the other; every test
    // program of the folder reads it while it is there.
    BesideTheProgram,
};

// Loads a private copy of the plug-in, so that its engine is built anew and
// reads the settings file as it is now. Test processes may run in parallel:
// every load takes a lock, so that none meets a file another has put beside
// the program.
std::unique_ptr<PluginExports> loadCopy(const char* fileContents, SettingsPlace place) {
    static int copies = 0;
    const fs::path settingsFile = place == SettingsPlace::BesideTheProgram
                                      ? executableFolder() / "talvornindic.ini"
                                      : privateConfigHome() / "talvorn" / "talvornindic.ini";
    const fs::path copy = fs::temp_directory_path() / ("TalvornIndic-" + std::to_string(getpid()) +
                                                       "-" + std::to_string(copies++) + ".so");
    fs::copy_file(TALVORN_PLUGIN_PATH, copy, fs::copy_options::overwrite_existing);

    int lock = open((executableFolder() / "talvornindic.ini.lock").c_str(), O_CREAT | O_RDWR, 0644);
    flock(lock, LOCK_EX);
    if (fileContents) {
        fs::create_directories(settingsFile.parent_path());
        std::ofstream(settingsFile, std::ios::binary) << fileContents;
    } else {
        fs::remove(settingsFile);
    }
    void* library = dlopen(copy.c_str(), RTLD_NOW | RTLD_LOCAL);
    fs::remove(settingsFile);
    flock(lock, LOCK_UN);
    close(lock);
    fs::remove(copy);
    if (!library) throw std::runtime_error(std::string("cannot load plug-in: ") + dlerror());

    auto exports = std::make_unique<PluginExports>();
#define TALVORN_BIND_EXPORT(name, kind) bind(library, #name, exports->name);
    TALVORN_INDIC_EXPORTS(TALVORN_BIND_EXPORT)
#undef TALVORN_BIND_EXPORT
    return exports;
}

}  // namespace

std::u16string PluginExports::text(void (*getter)(TalvornChar*)) const {
    TalvornChar buffer[TalvornMaxStrLen + 1];
    std::fill(std::begin(buffer), std::end(buffer), TalvornChar(0xFFFF));
    getter(buffer);
    return std::u16string(buffer);
}

EditResult PluginExports::type(uint32_t character, bool ctrl, bool alt) const {
    uint16_t record[TalvornKeyOutputUnits] = {};
    process(character, ctrl, alt, record);
    EditResult edit;
    edit.handled = record[0] != 0;
    edit.backspaces = int16_t(record[1]);
    edit.text.assign(record + 3, record + 3 + std::min<uint16_t>(record[2], 9));
    return edit;
}

const PluginExports& pluginWith(const Settings& settings) {
    static std::map<std::string, std::unique_ptr<PluginExports>> loaded;
    std::string contents = settingsFileFor(settings);
    auto& slot = loaded[contents];
    if (!slot) slot = loadCopy(contents.c_str(), SettingsPlace::ConfigurationFolder);
    return *slot;
}

const PluginExports& pluginWithSettingsFile(const char* fileContents) {
    static std::vector<std::unique_ptr<PluginExports>> loaded;
    loaded.push_back(loadCopy(fileContents, SettingsPlace::BesideTheProgram));
    return *loaded.back();
}

std::u16string typedThroughPlugin(const std::u16string& language, std::string_view keys,
                                  const Settings& settings) {
    const PluginExports& plugin = pluginWith(settings);
    plugin.setLanguage(language.c_str());
    Typist typist([&](uint32_t c, bool ctrl, bool alt) { return plugin.type(c, ctrl, alt); });
    typist.typeKeys(keys);
    return typist.screen();
}

}  // namespace talvorn::testing
