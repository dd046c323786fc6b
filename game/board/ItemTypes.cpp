/*
 * Makes the item and rune types known to the engine's type registry by name. Enums are registered
 * with their name tables, and classes with whatever else the registry is to know of them: handler
 * interfaces, fields or a save attribute. Several classes are entered by name alone.
 */
#include "game/board/ItemTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "framework/save/ManagedSaveValueAttribute.h"
#include "framework/save/SaveValueKinds.h"
#include "game/board/CharacterCreation.h"
#include "game/board/ColourHelper.h"
#include "game/board/CycleDisplay.h"
#include "game/board/DragRotate.h"
#include "game/board/ItemColour.h"
#include "game/board/ItemType.h"
#include "game/board/MaterialTilingOffset.h"
#include "game/board/Tier.h"
#include "game/progression/RuneEffect.h"
#include "game/progression/RuneManager.h"

void RegisterItemTypes(engine::TypeRegistry& registry) {
    registry.Enum<ItemType>("ItemType").Names(ItemTypeNames);
    registry.Enum<ItemColour>("ItemColour").Names(ItemColourNames);
    registry.Enum<SecondaryColour>("SecondaryColour").Names(SecondaryColourNames);
    registry.Enum<Tier>("Tier").Names(TierNames);
    registry.Enum<RuneEffect>("RuneEffect").Names(RuneEffectNames);
    registry.Class<ColourHelper>("ColourHelper");
    // The three drag interfaces are listed here as well as in the class, since C++ itself offers
    // no way to list a type's bases at run time.
    registry.Class<DragRotate>("DragRotate")
        .Implements<engine::IBeginDragHandler>()
        .Implements<engine::IDragHandler>()
        .Implements<engine::IEndDragHandler>();
    registry.Class<MaterialTilingOffset>("MaterialTilingOffset");
    registry.Class<CharacterCreation>("CharacterCreation");
    registry.Class<CycleDisplay>("CycleDisplay").Field("display", &CycleDisplay::display);
    // The attribute follows the field in the chain and carries its own string, which differs from
    // the member's name; the two are separate and must not be mixed up.
    registry.Class<RuneManager>("RuneManager")
        .Field("saveRuneInventory", &RuneManager::saveRuneInventory)
        .Attr(Vorn::Save::ManagedSaveValueAttribute{"RuneManagerInventory"});
}
