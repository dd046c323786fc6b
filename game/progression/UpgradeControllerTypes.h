#pragma once
// The forge upgrades and the gem store in the program's type list.

namespace engine {
class TypeRegistry;
}

void RegisterUpgradeControllerTypes(engine::TypeRegistry& registry);
