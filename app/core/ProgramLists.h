#pragma once
// The program's two fixed lists: the scenes of the build (index 0 first) and the load
// initialisers of the modules, run once before the first scene. A module that needs wiring
// adds its line to the second list.

#include <vector>

#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"

namespace app {

std::vector<engine::SceneDef> ProgramBuildList();
std::vector<engine::LoadInitialiser> ProgramLoadInitialisers();

}  // namespace app
