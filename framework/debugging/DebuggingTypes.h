#pragma once
// The debugging module's classes in the program's type list: the log categories.

namespace engine {
class TypeRegistry;
}

namespace Vorn::Debugging {

void RegisterDebuggingTypes(engine::TypeRegistry& registry);

}  // namespace Vorn::Debugging
