#pragma once
// The platform module's enumeration in the program's type list.

namespace engine {

class TypeRegistry;

void RegisterPlatformTypes(TypeRegistry& registry);

}  // namespace engine
