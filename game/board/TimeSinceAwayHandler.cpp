/*
 * Runs the offer of away gold from its first call to the payout. OpenMenu stores the amount and
 * starts WaitOpen, which waits for a clear screen and then fills the menu through ShowOpened.
 * Doubling and tripling both end in ShowMultiplied, which changes the stored amount, and Collect
 * pays what stands there. isOpening holds from the start of the wait until Collect or a prestige
 * reset, and decides whether OpenMenu starts a new offer or may only raise the present one.
 */
#include "game/board/TimeSinceAwayHandler.h"

#include <memory>

#include "engine/loop/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/adverts/AdvertManager.h"
#include "framework/analytics/AnalyticsHelper.h"
#include "game/board/wallet/CurrencyController.h"
#include "game/board/wallet/GemManager.h"
#include "game/core/PrestigeState.h"
#include "game/core/RewardedGrant.h"
#include "game/core/SceneInstance.h"
#include "game/localisation/Localised.h"
#include "game/screens/BasicSplashScreen.h"
#include "game/screens/SimpleTutorial.h"
#include "game/screens/UIManager.h"
#include "game/screens/UIScreen.h"

namespace {

using Vorn::Adverts::AdType;
using Vorn::Adverts::AdvertManager;

constexpr float SpinnerDegreesPerSecond = -200;

void Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// A scene without a tutorial counts as complete, so the menu can open there.
bool TutorialComplete() {
    const SimpleTutorial* tutorial = SimpleTutorial::Instance();
    return !tutorial || tutorial->Completed();
}

// Without a manager there is no stack to wait for.
bool ScreenStackClear() {
    const UIManager* manager = UIManager::Instance();
    return !manager || manager->ScreenClear();
}

}  // namespace

TimeSinceAwayHandler* TimeSinceAwayHandler::Instance() { return SceneInstance<TimeSinceAwayHandler>::Get(); }

void TimeSinceAwayHandler::Awake() {
    if (basicSplash) basicSplash->GetGameObject()->SetActive(true);
}

bool TimeSinceAwayHandler::AdIsLoaded() { return AdvertManager::IsAdLoaded(AdType::VideoReward); }

bool TimeSinceAwayHandler::CanSkipAds() { return AdvertManager::HasRemovedAds(); }

// ---- Opening

void TimeSinceAwayHandler::OpenMenu(double earned, bool firstOpen) {
    if (!TutorialComplete()) return;
    // With 100 on offer, a return with 120 raises it to 120 and one with 80 changes nothing.
    // adWatched is cleared with each new amount, because that amount has not been multiplied.
    if (!isOpening) {
        adWatched = false;
        amount = earned;
        StartCoroutine(WaitOpen(firstOpen));
    } else if (earned > amount) {
        adWatched = false;
        amount = earned;
        ShowAmount();
    }
}

void TimeSinceAwayHandler::PopupSplashScreen() {
    if (basicSplash) basicSplash->OpenSplash([] {});
}

engine::Routine TimeSinceAwayHandler::WaitOpen(bool firstOpen) {
    // Shared with the splash's completion, which may outlive this routine.
    auto waiting = std::make_shared<bool>(firstOpen && basicSplash);
    // The flag is already true when the splash opens, so a completion that comes at once is not
    // lost.
    if (*waiting) basicSplash->OpenSplash([waiting] { *waiting = false; });
    // Set before the first wait, so an OpenMenu call during the wait raises the amount instead of
    // starting a second routine.
    isOpening = true;
    co_await engine::WaitForSeconds{0.5f};
    while (!ScreenStackClear() || *waiting || (basicSplash && basicSplash->IsOpen())) co_await engine::NextFrame{};
    // A prestige reset took the board: its gold is not offered, and later returns open anew.
    if (PrestigeState::Resetting()) {
        isOpening = false;
        co_return;
    }
    ShowOpened();
}

void TimeSinceAwayHandler::ShowOpened() {
    if (screen) screen->Open();
    if (displayText) displayText->text = Localised::Text("return_normal");
    if (doubleButton) doubleButton->GetGameObject()->SetActive(true);
    Show(orText, true);
    Show(collectButton, false);
    ShowAmount();
    // Players who removed adverts need none loaded, so their button is ready at once.
    const bool ready = AdIsLoaded() || CanSkipAds();
    ShowAdButtonReady(ready);
    if (!ready) {
        // Ends the wait of an earlier opening; two running together would turn the spinner twice
        // per frame.
        StopCoroutine(adWait);
        adWait = StartCoroutine(WaitForAdReady());
    }
    if (tripleButton) {
        // Exactly 15 gems are enough. The button is set once per opening, so TripleEarnings tests
        // the wallet again when pressed.
        const bool affordable = GemManager::CurrentGems() >= TripleCost;
        tripleButton->GetGameObject()->SetActive(true);
        tripleButton->interactable = affordable;
        if (tripleText) tripleText->text = Localised::Text(affordable ? "away_triple" : "away_tripleShort");
    }
}

void TimeSinceAwayHandler::ShowAmount() {
    if (earnedText) earnedText->text = CurrencyController::FormatToString(amount);
}

void TimeSinceAwayHandler::ShowAdButtonReady(bool ready) {
    Show(adButtonDoubleText, ready);
    Show(adButtonWatchText, ready);
    Show(loadingText, !ready);
    Show(spinner, !ready);
}

engine::Routine TimeSinceAwayHandler::WaitForAdReady() {
    isAlreadySpinning = true;
    while (!AdIsLoaded() && !CanSkipAds()) {
        if (spinner) {
            engine::Transform* turn = spinner->GetTransform();
            // Scaled by the frame time to keep the speed independent of the frame rate: a frame of
            // 0.05 seconds turns it by -10 degrees.
            turn->SetLocalRotation(
                turn->LocalRotation() *
                engine::Quaternion::Euler(0, 0, SpinnerDegreesPerSecond * engine::Time::DeltaTime()));
        }
        co_await engine::NextFrame{};
    }
    ShowAdButtonReady(true);
    isAlreadySpinning = false;
}

// ---- Buttons

void TimeSinceAwayHandler::DoubleUp() {
    // The grant may come from a source other than a watched advert; the gold is doubled either
    // way, but the event is sent only for the advert.
    RewardedGrant::Offer("Return_Double", this, [this](RewardedGrant::Source source) {
        ProcessDoubleEarnings();
        if (source == RewardedGrant::Source::AdvertWatched) AnalyticsHelper::NewEvent("WatchAd:Return_Double");
    });
}

void TimeSinceAwayHandler::ProcessDoubleEarnings() { ShowMultiplied(2, "return_doubled"); }

// Like collecting, only while the offer stands: gems spent on a closing screen would buy nothing.
void TimeSinceAwayHandler::TripleEarnings() {
    CurrencyController* wallet = CurrencyController::Instance();
    if (!isOpening || !wallet || wallet->currentGems < TripleCost) return;
    wallet->AddCurrency(Currency::Gems, -TripleCost);
    ProcessTripleEarnings();
}

void TimeSinceAwayHandler::ProcessTripleEarnings() { ShowMultiplied(3, "return_tripled"); }

void TimeSinceAwayHandler::ShowMultiplied(double factor, const std::string& textKey) {
    // An offer of 250 becomes 500 doubled or 750 tripled. Hiding both buttons below keeps further
    // presses from stacking the factors.
    amount *= factor;
    // Also set after tripling with gems, so it marks a multiplied amount; Collect uses it to
    // choose the payment with the effect.
    adWatched = true;
    if (displayText) displayText->text = Localised::Text(textKey);
    ShowAmount();
    if (doubleButton) doubleButton->GetGameObject()->SetActive(false);
    if (tripleButton) tripleButton->GetGameObject()->SetActive(false);
    Show(orText, false);
    Show(collectButton, true);
}

// Pays only while the offer stands: the button can be tapped again while the screen closes.
void TimeSinceAwayHandler::Collect() {
    if (!isOpening) return;
    isOpening = false;
    if (screen) screen->Close();
    CurrencyController* wallet = CurrencyController::Instance();
    if (!wallet) return;
    if (adWatched)
        wallet->AddGoldWithEffect(amount);
    else
        wallet->AddCurrency(Currency::Gold, amount);
}
