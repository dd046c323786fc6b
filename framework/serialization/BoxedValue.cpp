/*
 * Pairs a type-erased pointer with its shape, and reaches the reflected object only through the
 * conversion the shape carries, if any.
 */
#include "framework/serialization/BoxedValue.h"

namespace Vorn::Serialization {

BoxedValue BoxedValue::FromShape(const engine::ValueShape& shape, std::shared_ptr<void> value) {
    if (!value) return {};
    return BoxedValue(shape, std::move(value));
}

engine::Reflected* BoxedValue::AsReflected() const {
    return shape && shape->asReflected && value ? shape->asReflected(value.get()) : nullptr;
}

}  // namespace Vorn::Serialization
