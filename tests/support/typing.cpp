/*
 * Runs a string of keys through a newly built engine and returns the simulated screen, with
 * helpers that turn UTF-16 text into readable failure messages.
 */
#include "typing.h"

#include "utf.h"

namespace talvorn::testing {

std::unique_ptr<CIndicEngine> makeEngine(const std::u16string& language, const Settings& settings) {
    auto engine = std::make_unique<CIndicEngine>(std::filesystem::path());
    engine->DigitInEnglish = settings.digitsLatin;
    engine->OutputFullLetter = settings.fullLetters;
    engine->BackspaceEnabled = settings.smartBackspace;
    engine->HindiTypingRule = settings.hindiRule;
    engine->KannadaTypingRule = settings.kannadaRule;
    engine->KashmiriTypingRule = settings.kashmiriRule;
    engine->OutputNormalized = settings.normalized;
    // Runs after the fields above are set, so the rebuild and the language switch both see the
    // requested settings.
    engine->rebuildLanguageRegistry();
    engine->switchLanguage(language);
    return engine;
}

std::u16string typed(const std::u16string& language, std::string_view keys,
                     const Settings& settings) {
    auto engine = makeEngine(language, settings);
    // The callback holds engine by reference, so engine is declared first and outlives the typist.
    Typist typist(
        [&](uint32_t c, bool ctrl, bool alt) { return engine->processKey(c, ctrl, alt); });
    typist.typeKeys(keys);
    return typist.screen();
}

std::string utf8(std::u16string_view text) {
    return toUtf8(text);
}

// Code points tell apart texts that look alike, such as U+0958 and U+0915 U+093C.
std::string describe(std::u16string_view text) {
    return "\"" + toUtf8(text) + "\" (" + codePoints(text) + ")";
}

}  // namespace talvorn::testing
