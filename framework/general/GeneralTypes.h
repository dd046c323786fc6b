#pragma once
// The general module's classes in the program's type list.

namespace engine {
class TypeRegistry;
}

namespace Vorn::General {

void RegisterGeneralTypes(engine::TypeRegistry& registry);

}  // namespace Vorn::General
