// The rules each language adds on top of the base script tables, one
// function a language (Sora adds none). Every function only writes into the
// rule sink, in the order of its table: the order of the calls is part of
// their meaning.
#pragma once

#include "rule_sink.h"

namespace talvorn {

void addAssameseRules(RuleSink& rules, const RuleContext& context);
void addBengaliRules(RuleSink& rules, const RuleContext& context);
void addBodoRules(RuleSink& rules, const RuleContext& context);
void addDogriRules(RuleSink& rules, const RuleContext& context);
void addGujaratiRules(RuleSink& rules, const RuleContext& context);
void addHindiRules(RuleSink& rules, const RuleContext& context);
void addKannadaRules(RuleSink& rules, const RuleContext& context);
void addKashmiriRules(RuleSink& rules, const RuleContext& context);
void addKonkaniRules(RuleSink& rules, const RuleContext& context);
void addMaithiliRules(RuleSink& rules, const RuleContext& context);
void addMalayalamRules(RuleSink& rules, const RuleContext& context);
void addManipuriRules(RuleSink& rules, const RuleContext& context);
void addMarathiRules(RuleSink& rules, const RuleContext& context);
void addModiRules(RuleSink& rules, const RuleContext& context);
void addMeiteiRules(RuleSink& rules, const RuleContext& context);
void addNepaliRules(RuleSink& rules, const RuleContext& context);
void addOdiaRules(RuleSink& rules, const RuleContext& context);
void addPunjabiRules(RuleSink& rules, const RuleContext& context);
void addSanskritRules(RuleSink& rules, const RuleContext& context);
void addSantaliRules(RuleSink& rules, const RuleContext& context);
void addSindhiRules(RuleSink& rules, const RuleContext& context);
void addTamilRules(RuleSink& rules, const RuleContext& context);
void addTeluguRules(RuleSink& rules, const RuleContext& context);

}  // namespace talvorn
