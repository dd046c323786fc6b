#pragma once
// Registers the progression classes the board reaches: the soul-gem shop, the gifts and the
// gem store.

namespace engine {
class TypeRegistry;
}

void RegisterProgressionTypes(engine::TypeRegistry& registry);
