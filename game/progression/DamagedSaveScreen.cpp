#include "game/progression/DamagedSaveScreen.h"

#include "engine/core/Log.h"
#include "game/board/wallet/CurrencyController.h"
#include "game/board/MergeManager.h"
#include "game/progression/SoulGemMenu.h"
#include "game/progression/UpgradeController.h"

void DamagedSaveScreen::ResetDamagedSave() {
    if (!IsOpen()) return;  // a second tap while it closes
    engine::Log::Info("[DamagedSaveScreen] The damaged save is reset");
    if (CurrencyController* wallet = CurrencyController::Instance()) wallet->ResetBrokenAmounts();
    if (MergeManager* board = MergeManager::Instance()) {
        board->ResetShop(false);  // the later shops, locked again, hand their runes to the inventory
        if (auto* upgrades = board->GetComponent<UpgradeController>()) upgrades->ResetUpgrades();
    }
    SoulGemMenu::resetting() = false;
    Close();
}
