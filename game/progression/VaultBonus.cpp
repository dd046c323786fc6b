/*
 * Runs a saved countdown and, when it runs out, checks the vault and the advert before answering
 * that an offer may be made. Open shows the contents before and after doubling; Double hands Claim
 * to the rewarded grant, and Claim doubles the vault and raises the saved claimed flag. While that
 * flag stands, ShouldOfferBonus and Claim both do nothing, until ResetAfterClaim lowers it.
 */
#include "game/progression/VaultBonus.h"

#include "engine/random/Random.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "framework/analytics/AnalyticsHelper.h"
#include "framework/save/SaveValueKinds.h"
#include "game/board/wallet/CurrencyController.h"
#include "game/core/RewardedGrant.h"
#include "game/core/SceneInstance.h"
#include "game/progression/Vault.h"
#include "game/save/StoredKeys.h"
#include "game/screens/UIScreen.h"

namespace {

constexpr StoredKey<VaultBonus> VaultBonusKeys[] = {
    {"saveHasClaimed", &VaultBonus::saveHasClaimed, "VaultBonusHasClaimed"},
    {"saveCountToNext", &VaultBonus::saveCountToNext, "VaultBonusCountToNext"},
};

constexpr int SmallestCountdown = 12;
constexpr int CountdownsBelow = 25;

}  // namespace

void VaultBonus::RegisterType(engine::TypeRegistry& registry) {
    RegisterStoredKeys(registry.Class<VaultBonus>("VaultBonus"), VaultBonusKeys);
}

VaultBonus* VaultBonus::Instance() { return SceneInstance<VaultBonus>::Get(); }

void VaultBonus::Awake() { SceneInstance<VaultBonus>::Store(this); }

bool VaultBonus::HasClaimed() const { return saveHasClaimed && saveHasClaimed->Value(); }

// 15 when never set.
int VaultBonus::CountToNext() const {
    return saveCountToNext && saveCountToNext->IsPopulated() ? saveCountToNext->Value() : FirstCountdown;
}

bool VaultBonus::ShouldOfferBonus() {
    // Leaving here keeps the countdown as it is, so gift openings after a claim do not count
    // towards the next offer.
    if (HasClaimed() || !saveCountToNext) return false;
    const int left = CountToNext() - 1;
    saveCountToNext->SetValue(left);
    if (left > 0) return false;
    // Drawn before the vault is looked at, so a countdown that ran out is spent even when no offer
    // follows: with 500 gems the answer is false, and another 12 to 24 openings must pass.
    saveCountToNext->SetValue(engine::Random::Range(SmallestCountdown, CountdownsBelow));
    const Vault* vault = Vault::Instance();
    const int gems = vault ? vault->GemsInVault() : 0;
    return gems >= SmallestVault && gems <= LargestVault && RewardedGrant::IsAvailable();
}

void VaultBonus::Open() {
    const Vault* vault = Vault::Instance();
    // Held as a double so that twice the amount below cannot overflow an int.
    const double gems = vault ? vault->GemsInVault() : 0;
    if (screen) screen->Open();
    if (beforeText) beforeText->text = CurrencyController::FormatToString(gems);
    if (afterText) afterText->text = CurrencyController::FormatToString(2 * gems);
}

void VaultBonus::Double() {
    RewardedGrant::Offer(Placement, this, [this](RewardedGrant::Source source) {
        // The event is sent for a watched advert alone, while Claim runs whatever source the grant
        // reports.
        if (source == RewardedGrant::Source::AdvertWatched) AnalyticsHelper::NewEvent("WatchAd:Vault_Double");
        Claim();
    });
}

// Once per offer: a second tap while the screen closes doubles nothing.
void VaultBonus::Claim() {
    if (HasClaimed()) return;
    if (Vault* vault = Vault::Instance()) vault->DoubleVaultContents();
    if (saveHasClaimed) saveHasClaimed->SetValue(true);
    if (screen) screen->Close();
    onClaimAction.Invoke();
}

void VaultBonus::ResetAfterClaim() {
    if (saveHasClaimed) saveHasClaimed->SetValue(false);
}
