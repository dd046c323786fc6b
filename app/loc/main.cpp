// The translation sheet's command line; see game/localisation/LocalisationTool.h.

#include <iostream>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "game/localisation/LocalisationTool.h"

// Hands the arguments after the program name to the tool while a runtime exists, and returns the
// tool's result as exit code.
int main(int argc, char** argv) {
    engine::Runtime runtime;
    const std::vector<std::string> args(argv + 1, argv + argc);
    return LocalisationTool::Run(args, std::cout, std::cerr);
}
