#pragma once
// What the encoder and decoder both ask of a value's shape.

#include <typeindex>

#include "engine/reflection/TypeRegistry.h"
#include "engine/reflection/ValueShape.h"
#include "framework/serialization/BoxedValue.h"

namespace Vorn::Serialization {

inline bool IsBox(const engine::ValueShape& shape) { return shape.type == std::type_index(typeid(BoxedValue)); }

// The registered type of a C++ type in the current registry, or null.
inline const engine::TypeInfo* RegisteredType(std::type_index type) {
    const engine::TypeRegistry* registry = engine::CurrentTypeRegistry();
    return registry ? registry->Find(type) : nullptr;
}

}  // namespace Vorn::Serialization
