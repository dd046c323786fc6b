/*
 * Shows a multiplier as text and runs one coroutine that pulses, holds, fades and hides it. Show
 * turns the multiplier into a strength with SimpleSqrt, and Pulse turns that strength into growth
 * and tilt once, before its first frame.
 */
#include "game/board/MultPopoff.h"

#include <algorithm>
#include <cstdio>

#include "engine/loop/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "game/board/Popoff.h"

namespace {

constexpr float FadeSeconds = 0.125f;
constexpr float HoldSeconds = 0.375f;

}  // namespace

float MultPopoff::SimpleSqrt(float powerOfTwo) {
    float halvings = 0;
    for (float value = powerOfTwo; value > 1; value /= 2) ++halvings;
    return halvings;
}

// A multiplier of 4 has strength 2, which gives a growth of 1.666 and a tilt of 15 degrees.
float MultPopoff::GrowthFactor(float scale) { return std::min(0.333f * scale + 1, 2.0f); }

float MultPopoff::TiltDegrees(float scale) { return std::min(5 * scale + 5, 45.0f); }

void MultPopoff::Show(float mult, engine::Vector3 worldPos) {
    GetGameObject()->SetActive(true);
    Popoff::PlaceAt(*this, worldPos + engine::Vector3(0.5f, 0, 0));
    char text[32];
    std::snprintf(text, sizeof text, "x%g", static_cast<double>(mult));
    if (popoffText) popoffText->text = text;
    // A pulse still running would go on scaling this text and then hide it in the middle of the
    // new one.
    StopCoroutine(currentRoutine);
    currentRoutine = StartCoroutine(Pulse(SimpleSqrt(mult)));
}

engine::Routine MultPopoff::Pulse(float scale) {
    engine::Transform* transform = GetTransform();
    transform->SetLocalScale(engine::Vector3(0, 0, 0));
    if (popoffText) popoffText->CrossFadeAlpha(1, FadeSeconds, true);
    const float growth = GrowthFactor(scale);
    const float tilt = TiltDegrees(scale);
    // Stepping by twice the frame time makes the pulse last about half a second.
    for (float f = 0; f <= 1; f += 2 * engine::Time::DeltaTime()) {
        const float curve = scaleCurve.Evaluate(f);
        const float size = f + curve * growth;
        transform->SetLocalScale(engine::Vector3(size, size, size));
        transform->SetLocalRotation(engine::Quaternion::Euler(0, 0, curve * tilt));
        co_await engine::NextFrame{};
    }
    // The last step can fall short of f = 1, so the full size is set here.
    transform->SetLocalScale(engine::Vector3(1, 1, 1));
    co_await engine::WaitForSeconds{HoldSeconds};
    if (popoffText) popoffText->CrossFadeAlpha(0, FadeSeconds, true);
    // Waits out the fade, since hiding the object at once would cut it off.
    co_await engine::WaitForSeconds{FadeSeconds};
    GetGameObject()->SetActive(false);
}
