/*
 * Enters the wallet's classes in the registry it is given. CurrencyController does so through its
 * own RegisterType; the others are entered here under the quoted names, three of which spell out
 * their namespace with dots.
 */
#include "game/board/wallet/WalletTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "game/board/wallet/CurrencyController.h"
#include "game/board/wallet/CurrencyFormatEvent.h"
#include "game/board/wallet/CurrencyUpdateEvent.h"
#include "game/board/wallet/GemManager.h"

void RegisterWalletTypes(engine::TypeRegistry& registry) {
    CurrencyController::RegisterType(registry);
    registry.Class<CustomGemSource>("CustomGemSource");
    registry.Class<GemManager>("GemManager");
    registry.Class<Game::Economy::CurrencyUpdateAction>("Game.Economy.CurrencyUpdateAction");
    registry.Class<Game::Economy::CurrencyUpdateEvent>("Game.Economy.CurrencyUpdateEvent");
    registry.Class<Game::Economy::CurrencyFormatEvent>("Game.Economy.CurrencyFormatEvent");
}
