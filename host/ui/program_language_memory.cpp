/*
 * Follows the program in front and pairs each program name with a language in the shared
 * ProgramLanguages store, saving for the outgoing program before looking up the incoming one.
 */
#include "program_language_memory.h"

#include "keyboard.h"
#include "process_name.h"

namespace talvorn {

std::optional<KeyboardLanguage> ProgramLanguageMemory::programInFront(
    std::u16string_view program, const KeyboardLanguage& current, bool enabled) {
    if (!program_.empty() && sameProcessName(program, program_)) return std::nullopt;
    // The program that goes keeps the language it had (a new one keeps English).
    if (enabled && !program_.empty()) programs_.remember(program_, current);
    program_ = std::u16string(program);
    if (!enabled || program_.empty()) return std::nullopt;
    const KeyboardLanguage wanted =
        programs_.find(program_).value_or(KeyboardLanguage{kBuiltInKeyboardName, kBuiltInLanguage});
    // Stored at once, so a program seen for the first time gets an entry even if no language is
    // chosen in it.
    programs_.remember(program_, wanted);
    if (wanted == current) return std::nullopt;
    return wanted;
}

void ProgramLanguageMemory::languageChosen(const KeyboardLanguage& current, bool enabled) {
    if (enabled && !program_.empty()) programs_.remember(program_, current);
}

}  // namespace talvorn
