#pragma once
// The save values, their markers' interface, the registry and the value types save values
// hold beyond the serializer's own.

namespace engine {
class TypeRegistry;
}

namespace Vorn::Save {

void RegisterSaveTypes(engine::TypeRegistry& registry);

}  // namespace Vorn::Save
