/*
 * Places the effects one frame after the start, when the screen size changes and when the app
 * resumes. Update compares sizes only, so a target that moves by itself does not take its effect
 * along until the next placement.
 */
#include "game/screens/UIParticles.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/device/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

namespace {

using engine::Mathf;

engine::Vector2 CurrentScreenSize() {
    return {static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height())};
}

// The effect space spans -5..5 on both axes, at depth 1.
engine::Vector3 EffectPosition(engine::Vector3 target, engine::Vector2 screen, float aspectRatio) {
    const float x = target.x / screen.x;
    const float y = target.y / screen.y;
    // A portrait ratio of 0.5 gives a margin of 0.25, so x from 0 to 1 becomes u from 0.25 to
    // 0.75, and the effect lies between -2.5 and 2.5.
    const float margin = (1.0f - aspectRatio) * 0.5f;
    const float u = margin + Mathf::Clamp01(x) * (1.0f - 2.0f * margin);
    return {Mathf::Clamp01(u) * 10.0f - 5.0f, Mathf::Clamp01(y) * 10.0f - 5.0f, 1.0f};
}

}  // namespace

void UIParticles::SetShowBackParticles(bool show) {
    for (const ParticlePair& pair : particles) pair.particles->GetGameObject()->SetActive(show);
}

// A screen without size (a minimised window) has no positions to map; the effects stay put.
void UIParticles::SetupParticles() {
    const engine::Vector2 screen = CurrentScreenSize();
    if (screen.x <= 0.0f || screen.y <= 0.0f) {
        engine::Log::Warning("UIParticles: the screen has no size (" + std::to_string(engine::Screen::Width()) + "x" +
                             std::to_string(engine::Screen::Height()) + "), particles not placed");
        return;
    }
    for (const ParticlePair& pair : particles)
        pair.particles->SetLocalPosition(EffectPosition(pair.target->Position(), screen, aspectRatio));
}

void UIParticles::Start() {
    // Recorded first, so that Update does not take the unset size for a change and place the
    // effects before the awaited frame.
    RecordScreen();
    StartCoroutine(SetupNextFrame());
}

void UIParticles::Update() {
    if (CurrentScreenSize() == screenSize) return;
    RecordScreen();
    SetupParticles();
}

void UIParticles::OnApplicationPause(bool paused) {
    if (!paused) SetupParticles();
}

void UIParticles::RecordScreen() {
    screenSize = CurrentScreenSize();
    // With no height the last ratio is kept, which avoids a division by zero.
    if (screenSize.y > 0.0f) aspectRatio = screenSize.x / screenSize.y;
}

engine::Routine UIParticles::SetupNextFrame() {
    co_await engine::NextFrame{};
    SetupParticles();
}
