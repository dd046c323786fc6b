/*
 * Passes a bought or gifted grant on to the part of the game that carries it out. Lucky boxes are
 * handled first because they need no board.
 */
#include "game/progression/EpicUpgradeGrant.h"

#include "game/board/BoardEarnings.h"
#include "game/board/OfflineSettings.h"
#include "game/progression/LuckyBoxManager.h"

void EpicUpgradeGrant::Apply() const {
    if (kind == Kind::LuckyBox) {
        if (LuckyBoxManager* boxes = LuckyBoxManager::Instance()) boxes->OpenMenu(amount);
        return;
    }
    // Both parts are required for each remaining kind, so even an income grant does nothing when
    // OfflineSettings is absent.
    BoardEarnings* earnings = BoardEarnings::Find();
    OfflineSettings* offline = OfflineSettings::Find();
    if (!earnings || !offline) return;
    switch (kind) {
        case Kind::HoursOfIncome:
            earnings->AddHoursOfIncome(amount);
            return;
        case Kind::GlobalMultiplier:
            earnings->IncreaseGlobalMult(amount);
            return;
        case Kind::OfflineHours:
            offline->IncreaseOfflineTime(amount);
            return;
        // Already handled above; listed so that the switch covers every kind.
        case Kind::LuckyBox:
            return;
    }
}
