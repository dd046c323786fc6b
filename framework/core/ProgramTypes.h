#pragma once
// The program's type list in its fixed order: engine, framework, game. That order is the
// program's type order wherever a search takes "the first valid plug-in".
//
// The framework may not include the game, so the game's registration function is passed in.
// The app layer builds the program registry once per process and hands it to every Runtime it
// boots:
//
//   static const auto programTypes = Vorn::Core::BuildProgramTypes(&RegisterGameTypes);
//   engine::UseTypeRegistry(programTypes);

#include <memory>

#include "engine/reflection/TypeRegistry.h"

namespace Vorn::Core {

using TypeRegistration = void (*)(engine::TypeRegistry&);

// The framework modules' registration functions, in their fixed order.
void RegisterFrameworkTypes(engine::TypeRegistry& registry);

// Engine, framework, then the game's list (may be null until the game has one).
void RegisterProgramTypes(engine::TypeRegistry& registry, TypeRegistration registerGameTypes);

// RegisterProgramTypes into a new registry, finished and ready for UseTypeRegistry.
std::shared_ptr<const engine::TypeRegistry> BuildProgramTypes(TypeRegistration registerGameTypes);

}  // namespace Vorn::Core
