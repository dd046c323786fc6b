#include "game/board/ItemTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "framework/save/ManagedSaveValueAttribute.h"
#include "framework/save/SaveValueKinds.h"
#include "game/board/CharacterCreation.h"
#include "game/board/ColourHelper.h"
#include "game/board/CycleDisplay.h"
#include "game/board/DragRotate.h"
#include "game/board/MaterialTilingOffset.h"
#include "game/progression/RuneManager.h"

void RegisterItemTypes(engine::TypeRegistry& registry) {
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
