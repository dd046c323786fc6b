#include "game/progression/DamagedSaveScreen.h"

#include "engine/core/Log.h"
#include "game/board/BoardShops.h"
#include "game/board/wallet/CurrencyController.h"
#include "game/progression/SoulGemMenu.h"
#include "game/progression/UpgradeController.h"

void DamagedSaveScreen::ResetDamagedSave() {
    if (!IsOpen()) return;  // a second tap while it closes
    engine::Log::Info("[DamagedSaveScreen] The damaged save is reset");
    if (CurrencyController* wallet = CurrencyController::Instance()) wallet->ResetBrokenAmounts();
    if (BoardShops* board = BoardShops::Find()) {
        board->ResetShop(false);  // the later shops, locked again, hand their runes to the inventory
        if (auto* upgrades = board->BoardObject()->GetComponent<UpgradeController>()) upgrades->ResetUpgrades();
    }
    SoulGemMenu::resetting() = false;
    Close();
}
