#pragma once
// The developer rigs' classes, in the program's type order.

namespace engine {
class TypeRegistry;
}

void RegisterRigTypes(engine::TypeRegistry& registry);
