#pragma once
// The animation module's classes in the program's type list.

namespace engine {

class TypeRegistry;

void RegisterAnimTypes(TypeRegistry& registry);

}  // namespace engine
