#include "game/progression/EpicUpgradeGrant.h"

#include "game/board/BoardEarnings.h"
#include "game/board/OfflineSettings.h"

void EpicUpgradeGrant::Apply() const {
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
    }
}
