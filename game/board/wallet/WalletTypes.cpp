#include "game/board/wallet/WalletTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "framework/save/ManagedSaveValueAttribute.h"
#include "framework/save/SaveValueKinds.h"
#include "game/board/wallet/CurrencyController.h"
#include "game/board/wallet/CurrencyFormatEvent.h"
#include "game/board/wallet/CurrencyUpdateEvent.h"
#include "game/board/wallet/GemManager.h"
#include "game/save/SaveValueDoubleDictionary.h"

void RegisterWalletTypes(engine::TypeRegistry& registry) {
    using Vorn::Save::ManagedSaveValueAttribute;
    registry.Class<CurrencyController>("CurrencyController")
        .Field("saveNewUser", &CurrencyController::saveNewUser)
        .Attr(ManagedSaveValueAttribute{"CurrencyControllerNewUser"})
        .Field("saveCurrencyData", &CurrencyController::saveCurrencyData)
        .Attr(ManagedSaveValueAttribute{"CurrencyControllerOldCurrencyData"})
        .Field("saveTotalCurrencyEver", &CurrencyController::saveTotalCurrencyEver)
        .Attr(ManagedSaveValueAttribute{"CurrencyControllerTotalEver"})
        .Field("saveCurrencyMigrated", &CurrencyController::saveCurrencyMigrated)
        .Attr(ManagedSaveValueAttribute{"CurrencyControllerNewCurrencyData"});
    registry.Class<CustomGemSource>("CustomGemSource");
    registry.Class<GemManager>("GemManager");
    registry.Class<Game::Economy::CurrencyUpdateAction>("Game.Economy.CurrencyUpdateAction");
    registry.Class<Game::Economy::CurrencyUpdateEvent>("Game.Economy.CurrencyUpdateEvent");
    registry.Class<Game::Economy::CurrencyFormatEvent>("Game.Economy.CurrencyFormatEvent");
}
