#pragma once
// The vault, its bonus and the in-game notifications they raise, in the program's type list.

namespace engine {
class TypeRegistry;
}

void RegisterRewardServiceTypes(engine::TypeRegistry& registry);
