/*
 * Drives the free boosts as a cycle of three states. Update turns Waiting into Available once the
 * wait is over and draws the boost; the button handlers act only while it is Available;
 * ActivateBoost makes it Active and starts RunBoost, whose end calls EndBoost and so returns to
 * Waiting. The drawn boost stays in currentBoost from offer to activation, so the screens and the
 * run use the same values. A stored countdown decides whether a press runs the boost at once or
 * first opens the supercharged offer.
 */
#include "game/progression/BoostController.h"

#include <algorithm>
#include <charconv>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/locale/NumberCulture.h"
#include "engine/loop/Time.h"
#include "engine/random/Random.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/WeakRef.h"
#include "engine/time/Clock.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/adverts/AdvertManager.h"
#include "framework/analytics/AnalyticsHelper.h"
#include "game/board/BoardBoosts.h"
#include "game/core/EnumNames.h"
#include "game/core/SceneInstance.h"
#include "game/localisation/Localised.h"
#include "game/progression/BoostEffects.h"
#include "game/progression/BoostParticles.h"
#include "game/progression/StatTracker.h"
#include "game/save/SaveManager.h"
#include "game/save/SaveValueIntDictionary.h"
#include "game/save/StoredKeys.h"
#include "game/screens/UIScreen.h"

namespace {

using Vorn::Adverts::AdType;
using Vorn::Adverts::AdvertManager;

constexpr const char* SuperCountdownKey = "superCooldown";

constexpr StoredKey<BoostController> BoostKeys[] = {
    {"saveSuperCooldown", &BoostController::saveSuperCooldown, "BoostControllerSuperCooldown", SuperCountdownKey},
};

engine::DateTime Now() { return engine::Clock::ResistantNow(); }

std::string TypeName(BoostType type) { return std::string(EnumName(BoostTypeNames, type)); }

// A float's shortest text, with the device's decimal separator.
std::string Number(float value) {
    // The buffer is longer than any float's shortest text, so the conversion can't run out of
    // room. 2.5 becomes "2,5" where the separator is a comma, and 2 stays "2".
    char digits[32];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    std::string text(digits, result.ptr);
    if (const auto point = text.find('.'); point != std::string::npos)
        text.replace(point, 1, engine::NumberCulture::DecimalSeparator());
    return text;
}

void CountStat(const char* id) {
    if (StatTracker* stats = StatTracker::Instance()) stats->IncrementStat(id, 1);
}

void Close(UIScreen* screen) {
    if (screen && screen->IsOpen()) screen->Close();
}

void SetSprite(engine::Image* image, const BoostTemplate* boost) {
    if (image && boost) image->spriteName = boost->boostIcon;
}

}  // namespace

void BoostController::RegisterType(engine::TypeRegistry& registry) {
    RegisterStoredKeys(registry.Class<BoostController>("BoostController"), BoostKeys);
}

BoostController* BoostController::Instance() { return SceneInstance<BoostController>::Get(); }

bool BoostController::AdIsLoaded() { return AdvertManager::IsAdLoaded(AdType::VideoReward); }

bool BoostController::CanSkipAds() { return AdvertManager::HasRemovedAds(); }

void BoostController::Awake() {
    // The dictionary holds positions in boostTemplates, so the list must be filled before this
    // runs and not be reordered or shortened afterwards. emplace leaves an existing entry alone:
    // of two templates of one type the first counts.
    for (std::size_t i = 0; i < boostTemplates.size(); ++i)
        if (!templateDictionary.emplace(boostTemplates[i].boostType, i).second)
            engine::Log::Error("BoostController: a second template of " + TypeName(boostTemplates[i].boostType) +
                               " is left out");
    boostState = BoostState::Waiting;
    ScheduleNext();
}

void BoostController::Update() {
    // Without templates the state stays Waiting and no button appears. An offer has no expiry: it
    // stands until it is activated, and the next wait is only set when that boost ends.
    if (boostState != BoostState::Waiting || Now() < nextBoostTime || templateDictionary.empty()) return;
    currentBoost = GetRandomBoost();
    boostState = BoostState::Available;
    ShowButton(true);
}

// Null for a type without a template; callers check before using it.
const BoostTemplate* BoostController::TemplateOf(BoostType type) const {
    const auto found = templateDictionary.find(type);
    return found == templateDictionary.end() ? nullptr : &boostTemplates[found->second];
}

void BoostController::ShowButton(bool shown) {
    if (buttonAnim) buttonAnim->SetBool("In", shown);
    if (boostButton) boostButton->SetActive(shown);
}

void BoostController::ScheduleNext() {
    nextBoostTime = Now() + engine::TimeSpan::FromSeconds(engine::Random::Range(ShortestWait, LongestWait));
}

// ---- The super countdown

int BoostController::SuperCountdown() const {
    return SaveManager::GetInt(SuperCountdownKey, FirstSuperCountdown, saveSuperCooldown);
}

void BoostController::SetSuperCountdown(int countdown) {
    SaveManager::SetInt(SuperCountdownKey, countdown, saveSuperCooldown);
}

bool BoostController::SuperOfferPossible() const { return SuperCountdown() <= 0 && AdIsLoaded(); }

// ---- Drawing

Boost BoostController::GetRandomBoost() const {
    // A drawn Merge is drawn once more, which makes it rarer: with four kinds it comes up 1 time
    // in 16 instead of 1 in 4. Speed is likewise redrawn once while a super offer is possible.
    // Neither redraw excludes a kind, so both can still come out.
    int k = engine::Random::Range(0, BoostTypeCount);
    if (k == static_cast<int>(BoostType::Merge)) k = engine::Random::Range(0, BoostTypeCount);
    if (k == static_cast<int>(BoostType::Speed) && SuperOfferPossible()) k = engine::Random::Range(0, BoostTypeCount);
    const auto type = static_cast<BoostType>(k);
    const BoostTemplate* boost = TemplateOf(type);
    // A kind without a template gives magnitude 1 for 0 seconds, a boost that ends as soon as it
    // runs.
    return boost ? boost->GetBoost(false) : Boost{type, false, {}};
}

Boost BoostController::GetSuperBoost(BoostType type) const {
    const BoostTemplate* boost = TemplateOf(type);
    return boost ? boost->GetBoost(true) : Boost{type, true, {}};
}

// ---- The buttons

void BoostController::OpenBoostScreen() {
    if (boostState != BoostState::Available) return;
    if (boostScreen) boostScreen->Open();
    SetSprite(boostImage, TemplateOf(currentBoost.boostType));
    if (boostText)
        boostText->text =
            FormatBoostText(currentBoost.boostType, currentBoost.boostData.magnitude, currentBoost.boostData.time);
}

// Only the offered boost is activated: a second tap while the screen closes starts no second run.
void BoostController::PressActivate() {
    if (boostState != BoostState::Available) return;
    const int countdown = SuperCountdown();
    // Starting from a countdown of 2, the first press runs the plain boost and leaves 1, the
    // second leaves 0, and the third opens the super offer. With no advert ready and adverts not
    // removed, the plain boost runs even at 0 and the countdown goes below zero, which still
    // counts as due at the next press.
    if (countdown > 0 || (!AdIsLoaded() && !CanSkipAds())) {
        // Cleared before the run because RunCurrentBoost reads it: a flag left from an earlier
        // super offer would report a skipped advert that was not offered this time.
        adOffered = false;
        RunCurrentBoost();
        SetSuperCountdown(countdown - 1);
        return;
    }
    // The state stays Available while the super screen is open; RunSuperBoost and SkipSuper both
    // depend on that.
    SetupSuperScreen();
    SetSuperCountdown(engine::Random::Range(0, 2));
    adOffered = true;
}

void BoostController::SetupSuperScreen() {
    Close(boostScreen);
    if (superScreen) superScreen->Open();
    SetSprite(superImage, TemplateOf(currentBoost.boostType));
    // The supercharged form is fixed per kind, not drawn, so building it again in
    // ActivateSuperBoost gives the same strength and time as the text shown here.
    const Boost super = GetSuperBoost(currentBoost.boostType);
    if (superText) superText->text = FormatBoostText(super.boostType, super.boostData.magnitude, super.boostData.time);
}

void BoostController::RunSuperBoost() {
    if (boostState != BoostState::Available) return;
    // Players with adverts removed get the super boost directly, without an advert or its
    // analytics events.
    if (CanSkipAds()) {
        ProcessSuperBoost();
        return;
    }
    if (!AdIsLoaded()) return;
    AdvertManager::DisplayAd(
        AdType::VideoReward, "Super_Boost",
        [self = engine::WeakRef<BoostController>(this), type = currentBoost.boostType] {
            BoostController* live = self.Get();
            // The offer must still stand when the reward arrives. Granting moves the state to
            // Active, so a repeated callback during the run would be turned away here as well.
            if (!live || live->boostState != BoostState::Available) {
                engine::Log::Warning(
                    "BoostController: the super boost advert was watched after its offer was gone; "
                    "nothing is granted");
                return;
            }
            live->ProcessSuperBoost();
            AnalyticsHelper::NewEvent("Boosts:AdWatched:" + TypeName(type));
            AnalyticsHelper::NewEvent("WatchAd:Super_Boost");
        },
        nullptr, nullptr);
}

void BoostController::SkipSuper() {
    if (boostState != BoostState::Available) return;
    Close(superScreen);
    // Skipping costs only the supercharge: the boost drawn for the offer still runs.
    RunCurrentBoost();
}

void BoostController::ProcessSuperBoost() {
    ActivateSuperBoost();
    Close(superScreen);
}

void BoostController::RunCurrentBoost() {
    if (adOffered && !CanSkipAds()) AnalyticsHelper::NewEvent("Boosts:AdSkipped:" + TypeName(currentBoost.boostType));
    ActivateBoost(currentBoost.boostType, currentBoost.boostData.magnitude, currentBoost.boostData.time);
}

void BoostController::ActivateSuperBoost() {
    // A super boost counts in both statistics, since ActivateBoost adds to "boosts" too.
    CountStat("superBoosts");
    const Boost super = GetSuperBoost(currentBoost.boostType);
    ActivateBoost(super.boostType, super.boostData.magnitude, super.boostData.time);
}

// ---- Running

void BoostController::ActivateBoost(BoostType type, float magnitude, float duration) {
    // Doesn't check the state itself: the button handlers do so first. Setting Active here is what
    // turns away further taps. Without a board the timer still runs, but nothing is boosted.
    CountStat("boosts");
    boostState = BoostState::Active;
    ShowButton(false);
    Close(boostScreen);
    if (BoardBoosts* board = BoardBoosts::Find()) BoostEffects::Apply(*board, type, magnitude);
    StartCoroutine(RunBoost(duration, type));
}

engine::Routine BoostController::RunBoost(float duration, BoostType type) {
    const engine::DateTime boostEnd = Now() + engine::TimeSpan::FromSeconds(duration);
    const BoostTemplate* boost = TemplateOf(type);
    SetSprite(runningIcon, boost);
    if (boostTimer) boostTimer->GetGameObject()->SetActive(true);
    BoostParticles* particles = BoostParticles::Instance();
    // Only the colour needs a template; without one the particles run in the colour they already
    // have.
    if (particles && boost) particles->SetParticleColour(boost->associatedColour);
    if (particles) particles->SetRunning(true);
    float elapsed = 0;
    // Two limits end the run: the clock reaching boostEnd, or the summed frame times passing the
    // duration. The second stops a clock set back from stretching the boost. A duration of 0 never
    // enters the loop, so the division below can't be by zero.
    while (Now() < boostEnd) {
        // The ring empties from 1 to 0: with 10 of 40 seconds left it shows 0.25.
        if (boostTimer) boostTimer->SetFillAmount(static_cast<float>((boostEnd - Now()).TotalSeconds()) / duration);
        elapsed += engine::Time::DeltaTime();
        if (elapsed > duration) break;
        co_await engine::NextFrame{};
    }
    // Looked up again because frames have passed since the start and the earlier instance may be
    // gone.
    if (BoostParticles* still = BoostParticles::Instance()) still->SetRunning(false);
    if (boostTimer) boostTimer->GetGameObject()->SetActive(false);
    EndBoost(type);
}

// The new wait is counted from here, the boost's end. The board is also looked up afresh, so the
// undo reaches the one present now.
void BoostController::EndBoost(BoostType type) {
    boostState = BoostState::Waiting;
    ScheduleNext();
    if (BoardBoosts* board = BoardBoosts::Find()) BoostEffects::Undo(*board, type);
}

// ---- Texts

std::string BoostController::FormatBoostText(BoostType type, float magnitude, float duration) {
    const std::string strength = Number(magnitude);
    const std::string time = Number(duration);
    switch (type) {
        case BoostType::Level:
            // Strength 1 has its own wording, which takes only the time.
            return magnitude == 1 ? Localised::Format("boost_oneLevel", {time})
                                  : Localised::Format("boost_level", {strength, time});
        case BoostType::Speed:
            return Localised::Format("boost_speed", {strength, time});
        case BoostType::Income:
            return Localised::Format("boost_income", {strength, time});
        case BoostType::Merge:
            return magnitude == 1 ? Localised::Format("boost_mergeOne", {time})
                                  : Localised::Format("boost_merge", {strength, time});
    }
    // Reached only by a value outside the four kinds, as each case returns.
    return "Activate a boost!";
}
