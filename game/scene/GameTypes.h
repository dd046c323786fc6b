#pragma once
// The game's classes in the program's type list, after the engine's and the framework's.

namespace engine {
class TypeRegistry;
}

void RegisterGameTypes(engine::TypeRegistry& registry);
