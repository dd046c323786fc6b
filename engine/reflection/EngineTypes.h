#pragma once
// The engine's type list: the root object, the built-in value types whose names stored texts
// carry, and the generic collections the serializer names. First in the program's type order.

namespace engine {

class TypeRegistry;

void RegisterEngineTypes(TypeRegistry& registry);

}  // namespace engine
