#include "indic_engine.h"
#include "rule_sets.h"

namespace talvorn {

void addKannadaRules(CIndicEngine&) {}

void addTeluguRules(CIndicEngine&) {}

}  // namespace talvorn
