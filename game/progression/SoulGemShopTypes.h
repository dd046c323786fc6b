#pragma once

namespace engine {
class TypeRegistry;
}

// The prestige screen, the soul-gem shop and its rows.
void RegisterSoulGemShopTypes(engine::TypeRegistry& registry);
