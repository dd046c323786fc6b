/*
 * Turns a gift's grant into its amount text and carries it out. Gold goes to the wallet and gems
 * go through GiftManager, while the other kinds become an EpicUpgradeGrant, so gifts and store
 * items share one way of granting.
 */
#include "game/progression/GiftGrant.h"

#include "game/board/wallet/CurrencyController.h"
#include "game/progression/EpicUpgradeGrant.h"
#include "game/progression/GiftManager.h"

namespace {

constexpr int MinutesPerHour = 60;

void ApplyStoreGrant(EpicUpgradeGrant::Kind kind, int amount) { EpicUpgradeGrant{kind, amount}.Apply(); }

}  // namespace

std::string GiftGrant::Format() const {
    // The suffix is what GiftManager::ParseInput looks for to show gold: an amount of 2 gives
    // "120mins", which becomes the gold of 120 minutes.
    if (kind == Kind::HoursOfIncome) return std::to_string(amount * MinutesPerHour) + "mins";
    return std::to_string(amount);
}

void GiftGrant::Apply() const {
    switch (kind) {
        case Kind::Gold:
            if (CurrencyController* wallet = CurrencyController::Instance()) wallet->AddGoldWithEffect(amount);
            return;
        case Kind::Gems:
            GiftManager::AddGems(amount);
            return;
        case Kind::HoursOfIncome:
            ApplyStoreGrant(EpicUpgradeGrant::Kind::HoursOfIncome, amount);
            return;
        case Kind::GlobalMultiplier:
            ApplyStoreGrant(EpicUpgradeGrant::Kind::GlobalMultiplier, amount);
            return;
        case Kind::OfflineHours:
            ApplyStoreGrant(EpicUpgradeGrant::Kind::OfflineHours, amount);
            return;
    }
}
