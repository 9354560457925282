// The talvorn command line: types keys through the engine as the host would.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace talvorn {

// Runs one command; returns the exit status (2 for a usage error).
int runCommandLine(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out,
                   std::ostream& err);

}  // namespace talvorn
