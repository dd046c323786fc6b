/*
 * Fills the type registry with the board's behaviours, one enum and their names, in a single call
 * that takes nothing but the registry. Most entries give just a class and its name; MergeManager
 * registers itself through its own function.
 */
#include "game/board/BoardTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "game/board/CenterToObject.h"
#include "game/board/CurrencyTimeValue.h"
#include "game/board/DeleteItemScreen.h"
#include "game/board/ItemLibrary.h"
#include "game/board/MergeManager.h"
#include "game/board/MultPopoff.h"
#include "game/board/Popoff.h"
#include "game/board/Pulsar.h"
#include "game/board/RuneEffect.h"
#include "game/board/ShopsScreen.h"
#include "game/board/SlotMenu.h"

void RegisterBoardTypes(engine::TypeRegistry& registry) {
    MergeManager::RegisterType(registry);
    // The four handler interfaces are declared next to the class, matching the ones CenterToObject
    // inherits, and giftIndex is the one member registered by name here.
    registry.Class<CenterToObject>("CenterToObject")
        .Implements<engine::IBeginDragHandler>()
        .Implements<engine::IDragHandler>()
        .Implements<engine::IEndDragHandler>()
        .Implements<engine::IPointerClickHandler>()
        .Field("giftIndex", &CenterToObject::giftIndex);
    registry.Class<Pulsar>("Pulsar");
    registry.Class<Popoff>("Popoff");
    registry.Class<MultPopoff>("MultPopoff");
    registry.Class<SlotMenu>("SlotMenu");
    registry.Class<DeleteItemScreen>("DeleteItemScreen");
    registry.Class<ShopsScreen>("ShopsScreen");
    registry.Class<ItemLibrary>("ItemLibrary");
    registry.Enum<RuneEffect>("RuneEffect").Names(RuneEffectNames);
    registry.Class<Game::Economy::CurrencyTimeValue>("Game.Economy.CurrencyTimeValue");
}
