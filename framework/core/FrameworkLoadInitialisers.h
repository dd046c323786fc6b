#pragma once
// The framework modules' load initialisers, run once before the first scene. None relies on
// another having run; the player puts this list into the Runtime's.

#include <vector>

#include "engine/core/Runtime.h"

namespace Vorn::Core {

std::vector<engine::LoadInitialiser> FrameworkLoadInitialisers();

}  // namespace Vorn::Core
