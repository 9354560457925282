#include "indic_engine.h"
#include "rule_sets.h"

namespace talvorn {

void addBengaliScriptRules(CIndicEngine&) {}

}  // namespace talvorn
