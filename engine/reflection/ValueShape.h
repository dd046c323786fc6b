#pragma once
// The structure of a C++ value type, recorded for every registered type and member, so that
// code working from the registry alone (the stored-JSON serializer, deep copies) can walk a
// value without knowing its C++ type: lists, fixed arrays, insertion-ordered maps and shared
// pointers expose their parts; everything else is a leaf, known by its type_index. Leaves of
// enumeration type also read and write their number.
//
// Each shape is a constant made once per C++ type; nothing in it changes after that.

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/reflection/Reflected.h"
#include "engine/reflection/ZeroInit.h"

namespace engine {

struct ValueShape {
    enum class Kind { Leaf, List, FixedArray, Map, SharedPointer };
    using EntryVisitor = std::function<bool(const void* key, const void* value)>;

    std::type_index type = std::type_index(typeid(void));
    Kind kind = Kind::Leaf;
    bool derivesFromReflected = false;
    const ValueShape* element = nullptr;  // list and array elements, map values, pointees
    const ValueShape* key = nullptr;      // map keys

    // ---- Every kind (each may be null when the type does not allow it)
    // A new value: T(ZeroInit{}) when T has that constructor, else T{}.
    std::shared_ptr<void> (*make)() = nullptr;
    void (*assign)(void* to, const void* from) = nullptr;
    // The value as a reflected object (leaves that derive from Reflected).
    Reflected* (*asReflected)(void* value) = nullptr;

    // ---- List and FixedArray
    std::size_t (*size)(const void* sequence) = nullptr;
    void* (*at)(void* sequence, std::size_t index) = nullptr;
    // Lists take any size; fixed arrays refuse a size other than their own.
    bool (*resize)(void* sequence, std::size_t count) = nullptr;

    // ---- Map: entries in the map's order; the visitor returns false to stop.
    bool (*forEach)(const void* map, const EntryVisitor& visit) = nullptr;
    void (*clear)(void* map) = nullptr;
    void (*set)(void* map, const void* key, const void* value) = nullptr;

    // ---- Enumerations: the value's number, and a number as the value (false when it does not
    // fit the underlying type).
    std::int64_t (*enumNumber)(const void* value) = nullptr;
    bool (*setEnumNumber)(void* value, std::int64_t number) = nullptr;

    // ---- SharedPointer
    void* (*pointee)(const void* pointer) = nullptr;  // nullptr when empty
    // Holds the result of element->make(), or empties the pointer.
    void (*reset)(void* pointer, std::shared_ptr<void> value) = nullptr;
    // Holds a reflected object made by the registry; false when it is not an element.
    bool (*adopt)(void* pointer, const std::shared_ptr<Reflected>& object) = nullptr;
};

template <class T>
const ValueShape& ValueShapeOf();

namespace detail {

// Insertion-ordered maps of the framework: iteration yields {key, value}, with Set and Clear.
template <class M>
concept OrderedMapLike = requires(M map, const M& constMap) {
    (*constMap.begin()).key;
    (*constMap.begin()).value;
    constMap.Size();
    map.Clear();
};

template <class T>
struct IsStdArray : std::false_type {};
template <class E, std::size_t N>
struct IsStdArray<std::array<E, N>> : std::true_type {};

// vector<bool> hands out proxies, not addresses, so it stays a leaf.
template <class T>
struct IsStdVector : std::false_type {};
template <class E, class A>
requires(!std::same_as<E, bool>) struct IsStdVector<std::vector<E, A>> : std::true_type {
};

template <class T>
struct IsSharedPtr : std::false_type {};
template <class E>
struct IsSharedPtr<std::shared_ptr<E>> : std::true_type {};

template <class T>
std::shared_ptr<void> MakeValue() {
    if constexpr (std::is_abstract_v<T>) {
        return nullptr;
    } else if constexpr (std::is_constructible_v<T, ZeroInit>) {
        return std::make_shared<T>(ZeroInit{});
    } else if constexpr (std::is_default_constructible_v<T>) {
        return std::make_shared<T>();
    } else {
        return nullptr;
    }
}

template <class T>
void DescribeCommon(ValueShape& shape) {
    shape.type = std::type_index(typeid(T));
    if constexpr (!std::is_abstract_v<T> &&
                  (std::is_constructible_v<T, ZeroInit> || std::is_default_constructible_v<T>))
        shape.make = &MakeValue<T>;
    if constexpr (std::is_copy_assignable_v<T>)
        shape.assign = [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); };
    if constexpr (std::is_base_of_v<Reflected, T>) {
        shape.derivesFromReflected = true;
        shape.asReflected = [](void* value) -> Reflected* { return static_cast<T*>(value); };
    }
    if constexpr (std::is_enum_v<T>) {
        using Number = std::underlying_type_t<T>;
        shape.enumNumber = [](const void* value) {
            return static_cast<std::int64_t>(static_cast<Number>(*static_cast<const T*>(value)));
        };
        shape.setEnumNumber = [](void* value, std::int64_t number) {
            if (!std::in_range<Number>(number)) return false;
            *static_cast<T*>(value) = static_cast<T>(static_cast<Number>(number));
            return true;
        };
    }
}

template <class T>
ValueShape DescribeValue() {
    ValueShape shape;
    DescribeCommon<T>(shape);
    if constexpr (IsSharedPtr<T>::value) {
        using E = typename T::element_type;
        shape.kind = ValueShape::Kind::SharedPointer;
        shape.element = &ValueShapeOf<E>();
        shape.pointee = [](const void* pointer) -> void* {
            return const_cast<std::remove_cv_t<E>*>(static_cast<const T*>(pointer)->get());
        };
        shape.reset = [](void* pointer, std::shared_ptr<void> value) {
            *static_cast<T*>(pointer) = std::static_pointer_cast<E>(std::move(value));
        };
        if constexpr (std::is_base_of_v<Reflected, E> && std::is_polymorphic_v<E>) {
            shape.adopt = [](void* pointer, const std::shared_ptr<Reflected>& object) {
                std::shared_ptr<E> typed = std::dynamic_pointer_cast<E>(object);
                if (!typed) return false;
                *static_cast<T*>(pointer) = std::move(typed);
                return true;
            };
        }
    } else if constexpr (IsStdArray<T>::value) {
        shape.kind = ValueShape::Kind::FixedArray;
        shape.element = &ValueShapeOf<typename T::value_type>();
        shape.size = [](const void*) -> std::size_t { return std::tuple_size_v<T>; };
        shape.at = [](void* sequence, std::size_t index) -> void* { return &(*static_cast<T*>(sequence))[index]; };
        shape.resize = [](void*, std::size_t count) { return count == std::tuple_size_v<T>; };
    } else if constexpr (IsStdVector<T>::value) {
        shape.kind = ValueShape::Kind::List;
        shape.element = &ValueShapeOf<typename T::value_type>();
        shape.size = [](const void* sequence) { return static_cast<const T*>(sequence)->size(); };
        shape.at = [](void* sequence, std::size_t index) -> void* { return &(*static_cast<T*>(sequence))[index]; };
        if constexpr (std::is_default_constructible_v<typename T::value_type>) {
            shape.resize = [](void* sequence, std::size_t count) {
                static_cast<T*>(sequence)->resize(count);
                return true;
            };
        }
    } else if constexpr (OrderedMapLike<T>) {
        using K = std::remove_cvref_t<decltype((*std::declval<const T&>().begin()).key)>;
        using V = std::remove_cvref_t<decltype((*std::declval<const T&>().begin()).value)>;
        shape.kind = ValueShape::Kind::Map;
        shape.key = &ValueShapeOf<K>();
        shape.element = &ValueShapeOf<V>();
        shape.forEach = [](const void* map, const ValueShape::EntryVisitor& visit) {
            for (const auto& entry : *static_cast<const T*>(map))
                if (!visit(&entry.key, &entry.value)) return false;
            return true;
        };
        shape.clear = [](void* map) { static_cast<T*>(map)->Clear(); };
        shape.set = [](void* map, const void* key, const void* value) {
            static_cast<T*>(map)->Set(*static_cast<const K*>(key), *static_cast<const V*>(value));
        };
    }
    return shape;
}

}  // namespace detail

template <class T>
const ValueShape& ValueShapeOf() {
    static const ValueShape shape = detail::DescribeValue<T>();
    return shape;
}

}  // namespace engine
