// Small pieces of HTML text for the help pages.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "rule_store.h"

namespace talvorn::assets {

std::string escaped(std::string_view text);
std::string escaped(TextView text);

// Alternative key sequences as keyboard keys: <kbd>aa</kbd> or <kbd>A</kbd>.
std::string keysHtml(const std::vector<std::string>& keys);

}  // namespace talvorn::assets
