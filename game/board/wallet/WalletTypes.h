#pragma once
// The wallet's classes in the program's type list.

namespace engine {
class TypeRegistry;
}

void RegisterWalletTypes(engine::TypeRegistry& registry);
