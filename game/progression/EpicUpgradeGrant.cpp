#include "game/progression/EpicUpgradeGrant.h"

#include "game/board/MergeManager.h"

void EpicUpgradeGrant::Apply() const {
    MergeManager* board = MergeManager::Instance();
    if (!board) return;
    switch (kind) {
        case Kind::HoursOfIncome: board->AddHoursOfIncome(amount); return;
        case Kind::GlobalMultiplier: board->IncreaseGlobalMult(amount); return;
        case Kind::OfflineHours: board->IncreaseOfflineTime(amount); return;
    }
}
