/*
 * Places a payment's text at a screen point and lets a coroutine raise, fade and hide it. Show
 * activates and places the text, then replaces any running Rise with a new one. PlaceAt and
 * ScreenPointOf are static, so other floating texts can use the same placement.
 */
#include "game/board/Popoff.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/loop/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/board/wallet/CurrencyController.h"
#include "game/screens/AudioManager.h"

engine::Vector3 Popoff::ScreenPointOf(engine::Vector3 world) {
    const engine::Camera* camera = engine::Camera::Main();
    return camera ? camera->WorldToScreenPoint(world) : world;
}

void Popoff::PlaceAt(engine::Behaviour& text, engine::Vector3 world) {
    const engine::Vector3 screen = ScreenPointOf(world);
    if (auto* rect = text.GetComponent<engine::RectTransform>())
        rect->SetPosition(screen);
    else
        text.GetTransform()->SetPosition(screen);
}

void Popoff::Awake() { animator = GetComponent<engine::Animator>(); }

void Popoff::Show(double amount, engine::Vector3 worldPos) {
    GetGameObject()->SetActive(true);
    PlaceAt(*this, worldPos - engine::Vector3(0, 0.5f, 0));
    if (popoffText) popoffText->text = CurrencyController::FormatToString(amount);
    AudioManager::Play("coin", 0.25f);
    if (animator) animator->Play("Popoff");
    // When a tile pays again during the rise, the earlier routine would fight over the position
    // and hide the text too soon.
    StopCoroutine(rising);
    rising = StartCoroutine(Rise(ScreenPointOf(worldPos - engine::Vector3(0, 0.5f, 0))));
}

engine::Routine Popoff::Rise(engine::Vector3 from) {
    auto* rect = GetComponent<engine::RectTransform>();
    // An earlier rise leaves the text faded, so full alpha is restored first.
    if (popoffText) popoffText->CrossFadeAlpha(1, 0, true);
    for (float t = 0; t < 1; t += engine::Time::DeltaTime() / RiseSeconds) {
        // Measured from the fixed start, so steps do not add up: at t = 0.75 the text is 45 pixels
        // up with alpha 0.5.
        if (rect) rect->SetPosition(from + engine::Vector3(0, RisePixels * t, 0));
        // Full until half way, then fading out.
        if (popoffText) popoffText->CrossFadeAlpha(std::min(1.0f, 2 * (1 - t)), 0, true);
        co_await engine::NextFrame{};
    }
    GetGameObject()->SetActive(false);
}
