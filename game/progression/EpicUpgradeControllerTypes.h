#pragma once
// The gem store in the program's type list. The upgrade controller is registered with the
// board, beside which it lives.

namespace engine {
class TypeRegistry;
}

void RegisterEpicUpgradeControllerTypes(engine::TypeRegistry& registry);
