// The timed bonuses and the boosts: the bonus screen with its three bonuses and the HUD button
// that opens it (with the nudge), the badges of the running bonuses, the boost button that
// slides in with an offer, the offer and super offer screens, and the running boost's timer
// ring. The boost variants come from Tuning/Boosts.json; a refused table offers no boosts.
// Built after the automatic merger, which the bonus screen drives.
#include <functional>

#include "engine/anim/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/WeakRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/board/AutoMerger.h"
#include "game/core/TuningFile.h"
#include "game/progression/BonusManager.h"
#include "game/progression/BoostController.h"
#include "game/progression/BoostParticles.h"
#include "game/scene/GameSceneParts.h"
#include "game/scene/UiLayout.h"
#include "game/screens/UIScreen.h"

namespace {

// In the canvas's reference pixels, measured from the top right corner, below the amounts.
constexpr engine::Vector2 HudButtonSize{260, 120};
// A row steps down by the button's height plus the gap, 120 + 10 = 130, so rows 0 to 3 begin 180,
// 310, 440 and 570 below the top.
constexpr float HudTop = 180;
// Serves both as the space between rows and as the margin to the right edge.
constexpr float HudGap = 10;
constexpr engine::Vector2 BadgeSize{260, 60};

engine::Text* AddText(const char* name, engine::GameObject* parent) {
    return engine::GameObject::Create(name, parent)->AddComponent<engine::Text>();
}

engine::GameObject* Part(const char* name, engine::GameObject* parent) {
    return engine::GameObject::Create(name, parent);
}

// A method of a scene component for a button; nothing once the component is gone.
template <class T>
engine::Button* AddButton(const char* name, engine::GameObject* parent, const char* labelKey, T* target,
                          void (T::*method)()) {
    auto* button = Part(name, parent)->AddComponent<engine::Button>();
    LocalisedLabel("Label", button->GetGameObject(), labelKey);
    // T is deduced from both the target and the method, so the method must be declared in the
    // target's own static type: one inherited from a base would give two different Ts and not
    // compile.
    button->onClick.Add([target = engine::WeakRef<T>(target), method] {
        if (T* live = target.Get()) (live->*method)();
    });
    return button;
}

// The `row`th place down the right edge of the HUD.
void PlaceOnHud(engine::GameObject& object, int row, engine::Vector2 size) {
    auto* rect = object.GetComponent<engine::RectTransform>();
    if (!rect) rect = object.AddComponent<engine::RectTransform>();
    // Anchors and pivot all sit at the top right corner, so the position below is that corner's
    // offset, and a larger size extends the object to the left and down.
    rect->anchorMin = rect->anchorMax = rect->pivot = {1, 1};
    rect->sizeDelta = size;
    // The step uses the button's height, not `size.y`, so a badge 60 high still takes a whole row:
    // row 2 gives -180 - 2 * 130 = -440.
    rect->anchoredPosition = {-HudGap, -HudTop - static_cast<float>(row) * (HudButtonSize.y + HudGap)};
    uilayout::GiveFace(object);
    uilayout::LayOut(object);
}

// Makes a hidden badge and hands back its text through `text`, a reference to the caller's
// pointer; the badge object itself is the return value.
engine::GameObject* Badge(const char* name, engine::GameObject& canvas, engine::Text*& text, int row) {
    engine::GameObject* badge = Part(name, &canvas);
    text = AddText("Time", badge);
    PlaceOnHud(*badge, row, BadgeSize);
    badge->SetActive(false);
    return badge;
}

// Close goes straight to the screen; the other buttons call the manager, which also keeps them and
// the time texts. The automatic merge has two ways in, AutoMerge and BuyAutoMerge, which share one
// row and one time text.
void BuildBonusScreen(BonusManager& bonuses, engine::GameObject& canvas) {
    bonuses.bonusScreen = ScreenObject("BonusScreen", &canvas)->AddComponent<UIScreen>();
    engine::GameObject* screen = bonuses.bonusScreen->GetGameObject();
    engine::GameObject* fill = Part("FillRow", screen);
    bonuses.fillButton = AddButton("Fill", fill, "bonus_fill", &bonuses, &BonusManager::Fill);
    bonuses.fillCooldown = AddText("FillCooldown", fill);
    engine::GameObject* merge = Part("AutoMergeRow", screen);
    bonuses.autoMergeButton = AddButton("AutoMerge", merge, "bonus_autoMerge", &bonuses, &BonusManager::AutoMerge);
    bonuses.autoMergeGems =
        AddButton("AutoMergeGems", merge, "bonus_autoMergeGems", &bonuses, &BonusManager::BuyAutoMerge);
    bonuses.mergeTime = AddText("MergeTime", merge);
    engine::GameObject* twice = Part("DoubleRow", screen);
    bonuses.doubleButton = AddButton("Double", twice, "bonus_double", &bonuses, &BonusManager::Double);
    bonuses.doubleTime = AddText("DoubleTime", twice);
    AddButton("Close", screen, "store_close", bonuses.bonusScreen, &UIScreen::Close);
}

void BuildBonuses(BonusManager& bonuses, engine::GameObject& canvas, engine::GameObject& boardObject) {
    bonuses.autoMerger = AutoMerger::Instance();
    BuildBonusScreen(bonuses, canvas);
    engine::Button* open = AddButton("BonusButton", &canvas, "bonus_button", &bonuses, &BonusManager::OpenMenu);
    PlaceOnHud(*open->GetGameObject(), 0, HudButtonSize);
    engine::GameObject* nudge = Part("BonusNudge", open->GetGameObject());
    AddText("Mark", nudge)->text = "!";
    nudge->SetActive(false);
    // The manager only signals whether the nudge is wanted; the mark starts hidden and follows
    // that signal. A signal after the mark is destroyed does nothing, thanks to the weak
    // reference.
    bonuses.onSetNotify.Add([nudge = engine::WeakRef<engine::GameObject>(nudge)](bool shown) {
        if (nudge) nudge->SetActive(shown);
    });
    // Rows 0 and 1 belong to the bonus and boost buttons, so the badges start at row 2.
    bonuses.doubleNotification = Badge("DoubleNotification", canvas, bonuses.doubleNotText, 2);
    bonuses.mergeNotification = Badge("MergeNotification", canvas, bonuses.mergeNotText, 3);
    bonuses.bonusParticles = Part("BonusParticles", &boardObject)->AddComponent<engine::ParticleSystem>();
}

// Both offers are built here; the references to pointers let one call fill the controller's image
// and text fields and still return the screen.
UIScreen* OfferScreen(const char* name, engine::GameObject& canvas, engine::Image*& image, engine::Text*& text) {
    auto* screen = ScreenObject(name, &canvas)->AddComponent<UIScreen>();
    image = Part("Icon", screen->GetGameObject())->AddComponent<engine::Image>();
    text = AddText("Offer", screen->GetGameObject());
    return screen;
}

void BuildBoostScreens(BoostController& boosts, engine::GameObject& canvas) {
    boosts.boostScreen = OfferScreen("BoostScreen", canvas, boosts.boostImage, boosts.boostText);
    engine::GameObject* offer = boosts.boostScreen->GetGameObject();
    AddButton("Activate", offer, "boost_activate", &boosts, &BoostController::PressActivate);
    AddButton("Close", offer, "store_close", boosts.boostScreen, &UIScreen::Close);
    boosts.superScreen = OfferScreen("SuperBoostScreen", canvas, boosts.superImage, boosts.superText);
    // Closing it without a choice would leave the offer neither taken nor declined.
    boosts.superScreen->canBeForcedClosed = false;
    engine::GameObject* super = boosts.superScreen->GetGameObject();
    // Watch and Skip both report to the controller, and this screen gets no Close button, which
    // would be a way round the choice.
    AddButton("Watch", super, "boost_watchSuper", &boosts, &BoostController::RunSuperBoost);
    AddButton("Skip", super, "boost_skip", &boosts, &BoostController::SkipSuper);
}

void BuildBoosts(BoostController& boosts, engine::GameObject& canvas, engine::GameObject& boardObject) {
    TuningFile file("Boosts");
    boosts.boostTemplates = BoostTemplate::ReadTemplates(file);
    BuildBoostScreens(boosts, canvas);
    engine::Button* button =
        AddButton("BoostButton", &canvas, "boost_button", &boosts, &BoostController::OpenBoostScreen);
    boosts.boostButton = button->GetGameObject();
    boosts.buttonAnim = boosts.boostButton->AddComponent<engine::Animator>();
    PlaceOnHud(*boosts.boostButton, 1, HudButtonSize);
    boosts.boostButton->SetActive(false);
    engine::GameObject* timer = Part("BoostTimer", &canvas);
    boosts.boostTimer = timer->AddComponent<engine::Image>();
    boosts.boostTimer->raycastTarget = false;
    boosts.runningIcon = Part("RunningIcon", timer)->AddComponent<engine::Image>();
    boosts.runningIcon->raycastTarget = false;
    // The ring shares row 1 with the boost button, as a 120 by 120 square at its right end. Both
    // start hidden, and neither of the ring's images takes taps from the button.
    PlaceOnHud(*timer, 1, {HudButtonSize.y, HudButtonSize.y});
    timer->SetActive(false);
    // BoostParticles holds the effect by pointer: the two objects are siblings under the board,
    // not parent and child.
    Part("BoostParticles", &boardObject)->AddComponent<BoostParticles>()->particles =
        Part("Effect", &boardObject)->AddComponent<engine::ParticleSystem>();
}

}  // namespace

// Both managers sit on objects with no parent, outside the canvas, and get their parts after they
// are added. `canvas` and `boardObject` must be set in `parts` before the call.
void BuildBonusesAndBoosts(GameSceneParts& parts) {
    engine::GameObject& canvas = *parts.canvas;
    BuildBonuses(*Part("Bonuses", nullptr)->AddComponent<BonusManager>(), canvas, *parts.boardObject);
    BuildBoosts(*Part("Boosts", nullptr)->AddComponent<BoostController>(), canvas, *parts.boardObject);
}
