#pragma once
// The input module's handler interfaces in the program's type list (before the classes that
// implement them).

namespace engine {

class TypeRegistry;

void RegisterInputTypes(TypeRegistry& registry);

}  // namespace engine
