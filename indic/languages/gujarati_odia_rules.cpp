#include "indic_engine.h"
#include "rule_sets.h"

namespace talvorn {

void addGujaratiRules(CIndicEngine&) {}

void addOdiaRules(CIndicEngine&) {}

}  // namespace talvorn
