/*
 * Passes the arguments after the program name and the standard streams to runCommandLine.
 */
#include <iostream>

#include "cli.h"

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    return talvorn::runCommandLine(arguments, std::cin, std::cout, std::cerr);
}
