/*
 * Registers the seven pointer handler interfaces with the type registry, each C++ interface under
 * its own dotted name, so a new handler interface needs its own line here to be registered along
 * with them.
 */
#include "engine/input/InputTypes.h"

#include "engine/input/PointerHandlers.h"
#include "engine/reflection/TypeRegistry.h"

namespace engine {

void RegisterInputTypes(TypeRegistry& registry) {
    registry.Interface<IPointerDownHandler>("Engine.EventSystems.IPointerDownHandler");
    registry.Interface<IPointerUpHandler>("Engine.EventSystems.IPointerUpHandler");
    registry.Interface<IPointerClickHandler>("Engine.EventSystems.IPointerClickHandler");
    registry.Interface<IBeginDragHandler>("Engine.EventSystems.IBeginDragHandler");
    registry.Interface<IDragHandler>("Engine.EventSystems.IDragHandler");
    registry.Interface<IEndDragHandler>("Engine.EventSystems.IEndDragHandler");
    registry.Interface<IDropHandler>("Engine.EventSystems.IDropHandler");
}

}  // namespace engine
