/*
 * Remembers, per dynamic type, which of the painted classes a component belongs to, so the casts
 * need not be repeated for each object. Tell works out a type's kinds and files them in a hash
 * table; ObjectComponents::Read pairs an object's components with their kinds.
 */
#include "app/view/ComponentKinds.h"

#include <utility>

#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace app {

namespace {

// One bit per class that the cast accepts, so a derived component also carries the bits of its
// listed base classes; 0 when none fits.
template <class... T>
Kinds TellClass(const engine::Component& component, ClassList<T...>) {
    return Kinds(static_cast<Kinds::Bits>(((dynamic_cast<const T*>(&component) ? Kinds::Bit<T>() : 0) | ...)));
}

}  // namespace

ComponentKinds& ComponentKinds::Current() { return engine::Runtime::Current().State<ComponentKinds>(); }

Kinds ComponentKinds::Tell(const engine::Component& component) {
    const Kinds kinds = TellClass(component, PaintedClasses{});
    // Keeps the table at most half full: with 8 slots, the fifth type makes it grow. Places depend
    // on the table's size, so every kept entry is filed again.
    if (2 * (used + 1) > slots.size()) {
        ++slotBits;
        std::vector<Slot> kept = std::exchange(slots, std::vector<Slot>(std::size_t{1} << slotBits));
        used = 0;
        for (const Slot& slot : kept)
            if (slot.type) Keep(slot.type, slot.kinds);
    }
    Keep(&typeid(component), kinds);
    return kinds;
}

void ComponentKinds::Keep(const std::type_info* type, Kinds kinds) {
    // Steps to the next free slot, wrapping at the end. The mask needs a power of two as size, and
    // the search ends because Tell leaves free slots.
    std::size_t i = SlotOf(type);
    while (slots[i].type) i = (i + 1) & (slots.size() - 1);
    slots[i] = {type, kinds};
    ++used;
}

void ObjectComponents::Read(const engine::GameObject& object, ComponentKinds& kinds) {
    components.clear();
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        const engine::Component& component = *object.GetComponentAt(i);
        components.push_back({&component, kinds.Of(component)});
    }
}

}  // namespace app
