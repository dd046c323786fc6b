#pragma once

namespace engine {
class TypeRegistry;
}

// The timed bonuses and the boosts.
void RegisterBonusTypes(engine::TypeRegistry& registry);
