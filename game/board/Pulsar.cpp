/*
 * Writes the rate with its localised suffix and, on each update, sets the scale from game time
 * alone, so the pulse gathers no drift.
 */
#include "game/board/Pulsar.h"

#include <algorithm>
#include <cmath>

#include "engine/loop/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "game/localisation/LocalisationManager.h"

void Pulsar::Display(const std::string& text) {
    if (!GetGameObject()->ActiveSelf()) GetGameObject()->SetActive(true);
    if (!displayText) return;
    LocalisationManager* localisation = LocalisationManager::Instance();
    displayText->text = text + (localisation ? localisation->GetLocalisedString("time_perSec") : std::string());
}

float Pulsar::PulseAt(double time, float speedMult) {
    const double p = time * speedMult;
    // Wraps into one period in double precision, before narrowing, so a long game time keeps its
    // fraction: p = 3.5 gives t = 1.5 and a share of 0.5.
    const double t = p - 2 * std::floor(p / 2);
    return static_cast<float>(1 - std::abs(std::clamp(t, 0.0, 2.0) - 1));
}

void Pulsar::Update() {
    currentLerp = PulseAt(engine::Time::GameTime(), speedMult);
    GetTransform()->SetLocalScale(engine::Vector3::Lerp(engine::Vector3(1, 1, 1), scaleTo, currentLerp));
}
