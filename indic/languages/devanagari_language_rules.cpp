#include "indic_engine.h"
#include "rule_sets.h"

namespace talvorn {

void addBodoRules(CIndicEngine&) {}

void addDogriMaithiliRules(CIndicEngine&) {}

void addHindiRules(CIndicEngine&) {}

void addKashmiriRules(CIndicEngine&) {}

void addKonkaniMarathiRules(CIndicEngine&) {}

void addSanskritRules(CIndicEngine&) {}

void addSindhiRules(CIndicEngine&) {}

}  // namespace talvorn
