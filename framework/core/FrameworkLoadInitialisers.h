#pragma once
// The framework modules' load initialisers, run once before the first scene. Each only wires
// itself; none may rely on another having run, so the list's order carries no meaning. A
// module that needs wiring adds its line here.

#include <vector>

#include "engine/core/Runtime.h"

namespace Vorn::Core {

std::vector<engine::LoadInitialiser> FrameworkLoadInitialisers();

}  // namespace Vorn::Core
