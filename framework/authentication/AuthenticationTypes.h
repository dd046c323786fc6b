#pragma once
// The authentication module's classes in the program's type list.

namespace engine {
class TypeRegistry;
}

namespace Vorn::Authentication {

void RegisterAuthenticationTypes(engine::TypeRegistry& registry);

}  // namespace Vorn::Authentication
