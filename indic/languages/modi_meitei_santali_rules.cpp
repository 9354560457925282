#include "indic_engine.h"
#include "rule_sets.h"

namespace talvorn {

void addModiRules(CIndicEngine&) {}

void addMeiteiRules(CIndicEngine&) {}

void addSantaliRules(CIndicEngine&) {}

}  // namespace talvorn
