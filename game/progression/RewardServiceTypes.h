#pragma once
// The vault and splash services that the board calls, in the program's type list.

namespace engine {
class TypeRegistry;
}

void RegisterRewardServiceTypes(engine::TypeRegistry& registry);
