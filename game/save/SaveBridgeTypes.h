#pragma once
// The save bridge's classes in the program's type list.

namespace engine {
class TypeRegistry;
}

void RegisterSaveBridgeTypes(engine::TypeRegistry& registry);
