#include "game/progression/GiftManager.h"

#include "engine/random/Random.h"
#include "game/board/BoardEvents.h"
#include "game/core/SceneInstance.h"
#include "game/progression/EpicUpgradeController.h"

GiftManager* GiftManager::Instance() { return SceneInstance<GiftManager>::Get(); }

void GiftManager::Awake() {
    BoardEvents& board = BoardEvents::Current();
    giftTapped = board.giftTapped.Subscribe([this] { OpenTappedGift(); });
    awayEarningsOffered = board.awayEarningsOffered.Subscribe([this] { HurryFirstGift(); });
}

void GiftManager::OpenTappedGift() {
    const EpicUpgradeController* store = EpicUpgradeController::Instance();
    const bool adOnly =
        store && (store->GetHasElapsed(48) || (store->GetHasElapsed(12) && engine::Random::ValueBelowOne() < 0.5f));
    OpenGiftMenu(adOnly);
}
