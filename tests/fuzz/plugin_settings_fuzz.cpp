// talvornindic.ini as any bytes, read by the plug-in's engine: the reader never fails, the
// writer writes the eight lines, and reading them back gives every setting the first read
// gave.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "fuzz_check.h"
#include "indic_engine.h"

using talvorn::CIndicEngine;
using talvorn::Text;
using talvorn::fuzz::check;

namespace {

struct PluginSettings {
    Text selectedLanguages, hindiRule, kannadaRule, kashmiriRule;
    bool digitInEnglish, outputFullLetter, backspaceEnabled, outputNormalized;
    bool operator==(const PluginSettings&) const = default;
};

PluginSettings settingsOf(const CIndicEngine& engine) {
    return {engine.SelectedLanguages,  engine.HindiTypingRule, engine.KannadaTypingRule,
            engine.KashmiriTypingRule, engine.DigitInEnglish,  engine.OutputFullLetter,
            engine.BackspaceEnabled,   engine.OutputNormalized};
}

void setDefaults(CIndicEngine& engine) {
    engine.SelectedLanguages = talvorn::kAllLanguages;
    engine.HindiTypingRule = engine.KannadaTypingRule = engine.KashmiriTypingRule = u"Anusvar";
    engine.DigitInEnglish = engine.OutputFullLetter = engine.BackspaceEnabled = false;
    engine.OutputNormalized = false;
}

// Values no file can give, so that a setting the writer left out would show.
void setUnreadable(CIndicEngine& engine) {
    engine.SelectedLanguages = u"\u0939";
    engine.HindiTypingRule = engine.KannadaTypingRule = engine.KashmiriTypingRule = u"\u0939";
    engine.DigitInEnglish = engine.OutputFullLetter = engine.BackspaceEnabled = true;
    engine.OutputNormalized = true;
}

// One engine, built once (its constructor also builds the rules, which the reader does not
// need again), over a settings file of this process's own.
struct Fixture {
    std::filesystem::path file = std::filesystem::temp_directory_path() /
                                 ("talvorn-fuzz-" + std::to_string(getpid()) + "-talvornindic.ini");
    CIndicEngine engine{file};
    ~Fixture() { std::filesystem::remove(file); }
};

Fixture& fixture() {
    static Fixture theFixture;
    return theFixture;
}

std::string fileText() {
    std::ifstream in(fixture().file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    CIndicEngine& plugin = fixture().engine;
    {
        std::ofstream out(fixture().file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    setDefaults(plugin);
    plugin.loadSettings();
    const PluginSettings first = settingsOf(plugin);

    plugin.saveSettings();
    const std::string text = fileText();
    std::size_t lines = 0;
    for (std::size_t at = text.find("\r\n"); at != std::string::npos;
         at = text.find("\r\n", at + 2))
        ++lines;
    check(lines == 8, "the writer writes eight CR LF lines");

    setUnreadable(plugin);
    plugin.loadSettings();
    check(settingsOf(plugin) == first, "every setting survives writing and reading");
    return 0;
}
