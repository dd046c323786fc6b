#pragma once
// The privacy module's classes in the program's type list.

namespace engine {
class TypeRegistry;
}

namespace Vorn::Privacy {

void RegisterPrivacyTypes(engine::TypeRegistry& registry);

}  // namespace Vorn::Privacy
