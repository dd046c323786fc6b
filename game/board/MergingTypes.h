#pragma once
// The automatic merging, new-item reveal and away screen classes in the program's type list.

namespace engine {
class TypeRegistry;
}

void RegisterMergingTypes(engine::TypeRegistry& registry);
