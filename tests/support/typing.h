// Typing keys through a fresh engine and reading the simulated screen.
#pragma once

#include <memory>
#include <string>

#include "indic_engine.h"
#include "typist.h"

namespace talvorn::testing {

struct Settings {
    bool digitsLatin = false;
    bool fullLetters = false;
    bool smartBackspace = false;
    std::u16string hindiRule = u"Anusvar";
    std::u16string kannadaRule = u"Anusvar";
    std::u16string kashmiriRule = u"Anusvar";
    bool normalized = false;
};

// An engine that reads no settings file, with the settings applied and the language selected.
std::unique_ptr<CIndicEngine> makeEngine(const std::u16string& language,
                                         const Settings& settings = {});

// The screen after typing keys ("\b" is Backspace) into an empty text.
std::u16string typed(const std::u16string& language, std::string_view keys,
                     const Settings& settings = {});

std::string utf8(std::u16string_view text);
std::string describe(std::u16string_view text);  // UTF-8 and code points, for failure messages

}  // namespace talvorn::testing
