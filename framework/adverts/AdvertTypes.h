#pragma once
// The adverts module's classes in the program's type list.

namespace engine {
class TypeRegistry;
}

namespace Vorn::Adverts {

void RegisterAdvertTypes(engine::TypeRegistry& registry);

}  // namespace Vorn::Adverts
