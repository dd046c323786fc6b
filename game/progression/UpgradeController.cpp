#include "game/progression/UpgradeController.h"

#include "game/board/MergeManager.h"

void UpgradeController::Setup(int /*upgradeCostStart*/, float /*upgradeCostExpMult*/) {
    MergeManager* board = MergeManager::Instance();
    if (!board) return;
    board->SetupSpeed(0);
    board->SetupGemChance(0);
    board->SetupDoubleChance(0);
    board->SetupLevelBoostChance(0);
    board->LoadForgeLevel(0);
}
