/*
 * Enters the bridge's manager, its dictionary save values and the play-time keeper into the type
 * registry.
 */
#include "game/save/SaveBridgeTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "game/save/PersistentSaveLoad.h"
#include "game/save/SaveManager.h"
#include "game/save/SaveValueDoubleDictionary.h"
#include "game/save/SaveValueIntDictionary.h"
#include "game/save/SaveValueStringDictionary.h"

void RegisterSaveBridgeTypes(engine::TypeRegistry& registry) {
    // The Singleton base is registered as a class of its own, ahead of the class that derives from
    // it.
    registry.Class<Singleton<SaveManager>>().Of<Singleton, SaveManager>();
    registry.Class<SaveManager>("SaveManager");
    registry.Class<SaveValueIntDictionary>("SaveValueIntDictionary");
    registry.Class<SaveValueDoubleDictionary>("SaveValueDoubleDictionary");
    registry.Class<SaveValueStringDictionary>("SaveValueStringDictionary");
    // Registers its own Singleton base and stored key, so neither is listed here.
    PersistentSaveLoad::RegisterType(registry);
}
