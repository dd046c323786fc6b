#pragma once
// The achievements in the program's type list.

namespace engine {
class TypeRegistry;
}

void RegisterAchievementTypes(engine::TypeRegistry& registry);
