#include "indic_engine.h"
#include "rule_sets.h"

namespace talvorn {

void addPunjabiRules(CIndicEngine&) {}

}  // namespace talvorn
