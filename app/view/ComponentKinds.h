#pragma once
// What the painters look for among an object's components, told by each component's class. A
// class is told once, with dynamic_cast, and kept for the runtime: the painters go through
// every component of every painted object each frame, where a dynamic_cast each time would cost
// more than the painting.

#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/scene/GameObject.h"

namespace engine {
class Button;
class Camera;
class Canvas;
class CanvasGroup;
class Graphic;
class Image;
class InputField;
class MeshFilter;
class RectTransform;
class Selectable;
class Slider;
class Text;
class Toggle;
}  // namespace engine

namespace app {

template <class... T>
struct ClassList {};

// A component may be several of these: a toggle is a selectable too.
using PaintedClasses = ClassList<engine::RectTransform, engine::Canvas, engine::CanvasGroup, engine::Camera,
                                 engine::MeshFilter, engine::Graphic, engine::Image, engine::Text, engine::Selectable,
                                 engine::Toggle, engine::Slider, engine::InputField, engine::Button>;

template <class T, class List>
struct ClassIndex;
template <class T, class... Rest>
struct ClassIndex<T, ClassList<T, Rest...>> : std::integral_constant<int, 0> {};
template <class T, class Other, class... Rest>
struct ClassIndex<T, ClassList<Other, Rest...>>
    : std::integral_constant<int, 1 + ClassIndex<T, ClassList<Rest...>>::value> {};

// The painted classes one component is, as bits.
class Kinds {
public:
    using Bits = std::uint16_t;

    constexpr Kinds() = default;
    constexpr explicit Kinds(Bits bits) : bits(bits) {}

    template <class T>
    static constexpr Bits Bit() {
        static_assert(ClassIndex<T, PaintedClasses>::value < 16, "one bit for each painted class");
        return static_cast<Bits>(1u << ClassIndex<T, PaintedClasses>::value);
    }
    template <class T>
    constexpr bool Is() const {
        return (bits & Bit<T>()) != 0;
    }

private:
    Bits bits = 0;
};

struct KindedComponent {
    const engine::Component* component = nullptr;
    Kinds kinds;

    // The component as a T, or null when it is none.
    template <class T>
    const T* As() const {
        return kinds.Is<T>() ? static_cast<const T*>(component) : nullptr;
    }
};

class ComponentKinds {
public:
    // The runtime's classes told so far.
    static ComponentKinds& Current();

    Kinds Of(const engine::Component& component) {
        const std::type_info* type = &typeid(component);
        for (std::size_t i = SlotOf(type);; i = (i + 1) & (slots.size() - 1)) {
            if (slots[i].type == type) return slots[i].kinds;
            if (!slots[i].type) return Tell(component);
        }
    }
    // The object's components that are a T, in their order.
    template <class T, class Visit>
    void ForEach(const engine::GameObject& object, Visit&& visit);
    // The first of them, or null.
    template <class T>
    const T* First(const engine::GameObject& object);

private:
    // Open addressing by the address of a class's type_info, a power of two in size and at most
    // half full: a look-up is a few instructions.
    struct Slot {
        const std::type_info* type = nullptr;
        Kinds kinds;
    };

    // Fibonacci hashing: the top bits of the address times 2^64 over the golden ratio.
    std::size_t SlotOf(const std::type_info* type) const {
        return static_cast<std::size_t>((std::uint64_t{reinterpret_cast<std::uintptr_t>(type)} * 0x9E3779B97F4A7C15u) >>
                                        (64 - slotBits));
    }
    template <class T>
    const T* As(const engine::Component& component) {
        return KindedComponent{&component, Of(component)}.template As<T>();
    }
    Kinds Tell(const engine::Component& component);
    void Keep(const std::type_info* type, Kinds kinds);

    int slotBits = 6;
    std::vector<Slot> slots = std::vector<Slot>(std::size_t{1} << slotBits);
    std::size_t used = 0;
};

// One object's components in their order, with their kinds. A walk keeps one as scratch, so that
// reading the next object reuses its room.
class ObjectComponents {
public:
    void Read(const engine::GameObject& object, ComponentKinds& kinds);

    const std::vector<KindedComponent>& All() const { return components; }
    template <class T>
    const T* First() const {
        for (const KindedComponent& component : components)
            if (const T* found = component.As<T>()) return found;
        return nullptr;
    }

private:
    std::vector<KindedComponent> components;
};

template <class T, class Visit>
void ComponentKinds::ForEach(const engine::GameObject& object, Visit&& visit) {
    for (std::size_t i = 0; i < object.ComponentCount(); ++i)
        if (const T* found = As<T>(*object.GetComponentAt(i))) visit(*found);
}

template <class T>
const T* ComponentKinds::First(const engine::GameObject& object) {
    for (std::size_t i = 0; i < object.ComponentCount(); ++i)
        if (const T* found = As<T>(*object.GetComponentAt(i))) return found;
    return nullptr;
}

}  // namespace app
