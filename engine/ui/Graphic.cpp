/*
 * Finds a graphic's rect and canvas and fades its alpha in a coroutine that writes color.a once a
 * frame.
 */
#include "engine/ui/Graphic.h"

#include "engine/loop/Time.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::GetRectTransform() const { return GetComponent<RectTransform>(); }

Canvas* Graphic::GetCanvas() const { return GetComponentInParent<Canvas>(); }

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    // The old fade must stop first, even when the alpha is set at once, or it would go on
    // overwriting color.a.
    StopCoroutine(fade);
    fade = {};
    if (duration <= 0.0f || !GetGameObject()->ActiveInHierarchy()) {
        color.a = alpha;
        return;
    }
    fade = StartCoroutine(FadeAlpha(alpha, duration, ignoreTimeScale));
}

Routine Graphic::FadeAlpha(float target, float duration, bool ignoreTimeScale) {
    const float from = color.a;
    for (float elapsed = 0.0f; elapsed < duration;) {
        elapsed += ignoreTimeScale ? Time::UnscaledDeltaTime() : Time::DeltaTime();
        color.a = Mathf::Lerp(from, target, elapsed / duration);
        co_await NextFrame{};
    }
    // Lands exactly on the target, since the last step rarely ends right at the duration.
    color.a = target;
}

}  // namespace engine
