#pragma once
// The item visuals' and runes' classes and enumerations in the program's type list.

namespace engine {
class TypeRegistry;
}

void RegisterItemTypes(engine::TypeRegistry& registry);
