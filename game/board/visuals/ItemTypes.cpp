#include "game/board/visuals/ItemTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "framework/save/ManagedSaveValueAttribute.h"
#include "framework/save/SaveValueKinds.h"
#include "game/board/rigs/CharacterCreation.h"
#include "game/board/visuals/ColourHelper.h"
#include "game/board/rigs/CycleDisplay.h"
#include "game/board/visuals/DragRotate.h"
#include "game/board/visuals/ItemColour.h"
#include "game/board/visuals/ItemType.h"
#include "game/board/visuals/MaterialTilingOffset.h"
#include "game/board/visuals/Tier.h"
#include "game/board/RuneEffect.h"
#include "game/progression/RuneManager.h"

void RegisterItemTypes(engine::TypeRegistry& registry) {
    registry.Enum<ItemType>("ItemType").Names(ItemTypeNames);
    registry.Enum<ItemColour>("ItemColour").Names(ItemColourNames);
    registry.Enum<SecondaryColour>("SecondaryColour").Names(SecondaryColourNames);
    registry.Enum<Tier>("Tier").Names(TierNames);
    registry.Enum<RuneEffect>("RuneEffect").Names(RuneEffectNames);
    registry.Class<ColourHelper>("ColourHelper");
    registry.Class<DragRotate>("DragRotate")
        .Implements<engine::IBeginDragHandler>()
        .Implements<engine::IDragHandler>()
        .Implements<engine::IEndDragHandler>();
    registry.Class<MaterialTilingOffset>("MaterialTilingOffset");
    registry.Class<CharacterCreation>("CharacterCreation");
    registry.Class<CycleDisplay>("CycleDisplay").Field("display", &CycleDisplay::display);
    registry.Class<RuneManager>("RuneManager")
        .Field("saveRuneInventory", &RuneManager::saveRuneInventory)
        .Attr(Vorn::Save::ManagedSaveValueAttribute{"RuneManagerInventory"});
}
