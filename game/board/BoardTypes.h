#pragma once
// The board's classes in the program's type list.

namespace engine {
class TypeRegistry;
}

void RegisterBoardTypes(engine::TypeRegistry& registry);
