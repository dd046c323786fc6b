#pragma once
// A value held as a plain object: any registered type behind one handle, as save states keep
// their entries. Copies share the value, as references to one object do; Of() boxes a copy,
// Share() aliases a value someone else keeps changing. A slot of this type always writes the
// value's own type name beside it, so the value reads back as what it was.

#include <memory>
#include <typeindex>
#include <utility>

#include "engine/reflection/ValueShape.h"

namespace Vorn::Serialization {

class BoxedValue {
public:
    BoxedValue() = default;  // null

    template <class T>
    static BoxedValue Of(T value) {
        return BoxedValue(engine::ValueShapeOf<T>(), std::make_shared<T>(std::move(value)));
    }
    template <class T>
    static BoxedValue Share(std::shared_ptr<T> value) {
        if (!value) return {};
        return BoxedValue(engine::ValueShapeOf<T>(), std::move(value));
    }
    // A value made through its shape (by the reader); null when value is null.
    static BoxedValue FromShape(const engine::ValueShape& shape, std::shared_ptr<void> value);

    bool IsNull() const { return value == nullptr; }
    // The C++ type the value was boxed as; void when null.
    std::type_index Type() const { return shape ? shape->type : std::type_index(typeid(void)); }
    const engine::ValueShape* Shape() const { return shape; }
    void* Address() const { return value.get(); }

    // The value when it was boxed as exactly T, else nullptr.
    template <class T>
    T* As() const {
        return shape && shape->type == std::type_index(typeid(T)) ? static_cast<T*>(value.get()) : nullptr;
    }
    // The value as a reflected object, whatever class it was boxed as; nullptr otherwise.
    engine::Reflected* AsReflected() const;

    // The same object, not equal contents.
    bool SameObjectAs(const BoxedValue& other) const { return value == other.value; }

private:
    BoxedValue(const engine::ValueShape& shape, std::shared_ptr<void> value) : shape(&shape), value(std::move(value)) {}

    const engine::ValueShape* shape = nullptr;
    std::shared_ptr<void> value;
};

}  // namespace Vorn::Serialization
