#include "indic_engine.h"
#include "rule_sets.h"

namespace talvorn {

void addTamilRules(CIndicEngine&) {}

}  // namespace talvorn
