#pragma once
// The merging, income display and away screen classes in the program's type list.

namespace engine {
class TypeRegistry;
}

void RegisterMergingTypes(engine::TypeRegistry& registry);
