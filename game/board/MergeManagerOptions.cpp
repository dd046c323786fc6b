// The board options and the item materials.
#include "engine/ui/Text.h"
#include "game/board/MergeManager.h"

void MergeManager::LoadMods() {
    const int storedMult = GetGlobalInt("globalMult", 1);
    globalIncomeMultiplier = storedMult < 2 ? 1 : storedMult;
    ShowGlobalMult();
    const int storedOffline = GetGlobalInt("offlineMax", 4);
    offlineMaxTime = storedOffline < 5 ? 4 : storedOffline;
    ShowOfflineTime();
}

void MergeManager::ShowGlobalMult() {
    if (globalMod) globalMod->text = "x" + std::to_string(globalIncomeMultiplier);
}

void MergeManager::ShowOfflineTime() {
    if (offlineTime) offlineTime->text = std::to_string(offlineMaxTime) + "h";
}

bool MergeManager::LowQuality() const { return Flags().powerSaver || lowQualityLock; }

engine::MaterialPtr MergeManager::MasterMaterial() const { return useOldMaterial ? oldMaterial : masterMaterial; }
