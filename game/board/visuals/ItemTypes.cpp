/*
 * Registers the item enumerations and the behaviours of this folder under their names in the type
 * registry.
 */
#include "game/board/visuals/ItemTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "game/board/visuals/ColourHelper.h"
#include "game/board/visuals/DragRotate.h"
#include "game/board/visuals/ItemColour.h"
#include "game/board/visuals/ItemType.h"
#include "game/board/visuals/MaterialTilingOffset.h"
#include "game/board/visuals/Tier.h"

void RegisterItemTypes(engine::TypeRegistry& registry) {
    // The name arrays follow the enumerators' order from 0, so a new enumerator needs its name at
    // the same position.
    registry.Enum<ItemType>("ItemType").Names(ItemTypeNames);
    registry.Enum<ItemColour>("ItemColour").Names(ItemColourNames);
    registry.Enum<SecondaryColour>("SecondaryColour").Names(SecondaryColourNames);
    registry.Enum<Tier>("Tier").Names(TierNames);
    registry.Class<ColourHelper>("ColourHelper");
    // These interfaces repeat DragRotate's handler bases and must stay in step with them.
    registry.Class<DragRotate>("DragRotate")
        .Implements<engine::IBeginDragHandler>()
        .Implements<engine::IDragHandler>()
        .Implements<engine::IEndDragHandler>();
    registry.Class<MaterialTilingOffset>("MaterialTilingOffset");
}
