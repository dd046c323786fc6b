#pragma once
// The UI module's classes in the program's type list.

namespace engine {

class TypeRegistry;

void RegisterUiTypes(TypeRegistry& registry);

}  // namespace engine
