// The 24 languages. A language's row says everything that is particular to
// it: its number, script block, half letters and icon, the variation of every
// base-table step it takes, the rules it adds of its own, and whether it
// takes the OM context rule.
#pragma once

#include <cstdint>
#include <span>

#include "base_script_tables.h"
#include "rule_sink.h"

namespace talvorn {

using RuleSet = void (*)(RuleSink& rules, const RuleContext& context);

enum class HalfLetters { Never, UnlessFullLetters };

// Which typing-rule setting, if any, a language's rules read.
enum class TypingRule { None, Hindi, Kannada, Kashmiri };

struct LanguageRow {
    const char16_t* name;
    int32_t languageNumber;
    int32_t blockOffset;  // from U+0900; rules are shifted by it when it is positive
    HalfLetters halfLetters;
    int32_t iconId;
    base::Tables base;
    RuleSet ownRules;
    TypingRule typingRule;
    bool omContextRule;  // O, M inside a word is typed again as O, "-", M
};

// In registry order.
std::span<const LanguageRow> languageRows();

}  // namespace talvorn
