// Each program keeps its language: when another program comes to the front, the language last
// used in it comes back (the built-in English for a program not seen before), and a language
// chosen while a program is in front is remembered for that program.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "program_languages.h"

namespace talvorn {

class ProgramLanguageMemory {
  public:
    explicit ProgramLanguageMemory(ProgramLanguages& programs) : programs_(programs) {}

    // Another program (by its file name; empty when unknown) came to the front while
    // `current` was in use. Gives the language to switch to; nothing when the setting is off,
    // when the program stays the same or when it already has its language. The program in
    // front is followed also while the setting is off, so that turning it on works at once.
    std::optional<KeyboardLanguage> programInFront(std::u16string_view program,
                                                   const KeyboardLanguage& current, bool enabled);
    // The user chose a language: the program in front keeps it.
    void languageChosen(const KeyboardLanguage& current, bool enabled);

    const std::u16string& programInFront() const { return program_; }

  private:
    ProgramLanguages& programs_;
    std::u16string program_;  // the program in front; empty when unknown
};

}  // namespace talvorn
