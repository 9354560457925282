// The virama key after a nukta letter typed with three keys (kh*, Dh*, ph*).
// Without a rule of its own the key pair "*-", the literal asterisk, takes
// the letter's last key and replaces the whole letter; with this rule the
// keys type the letter and its virama, as "-" does after k* or D*.
#pragma once

#include "rule_sink.h"

namespace talvorn {

// kind: how the letter joins the consonant before it (Consonant puts the
// virama between them). What follows sees a virama sign, as after "-".
inline void addNuktaLetterVirama(RuleSink& e, const RuleContext& context, TextView keys,
                                 TextView letter, TextView virama, RuleKind kind = Consonant) {
    // A half letter already ends in the virama the engine adds.
    Text output(letter);
    if (!(kind == Consonant && context.halfLetters)) output += virama;
    e.addRule(kind, VowelSign, keys, output, noShift);
}

}  // namespace talvorn
