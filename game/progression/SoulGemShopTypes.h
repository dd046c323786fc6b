#pragma once
// Registers the prestige classes.

namespace engine {
class TypeRegistry;
}

void RegisterSoulGemShopTypes(engine::TypeRegistry& registry);
