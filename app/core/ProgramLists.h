#pragma once
// The program's two fixed lists: the scenes of the build (index 0 first) and the load
// initialisers of the modules, run once before the first scene. A module that needs wiring
// adds its line to the second list. The program's type registry is built once per process.

#include <memory>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/scene/SceneManager.h"

namespace app {

std::vector<engine::SceneDef> ProgramBuildList();
std::vector<engine::LoadInitialiser> ProgramLoadInitialisers();
std::shared_ptr<const engine::TypeRegistry> ProgramTypes();

}  // namespace app
