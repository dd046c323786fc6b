/*
 * Works out a canvas's size in its own units and how many pixels a unit covers, and finds the
 * outermost canvas and the event camera. The root of a screen-space canvas derives its size from
 * the screen; others take it from their rect transform.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

float Canvas::ScaleFactor() const {
    if (!IsScreenSpace()) return 1.0f;
    if (scaleMode == ScaleMode::ConstantPixelSize) return constantScaleFactor > 0.0f ? constantScaleFactor : 1.0f;
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || Screen::Width() <= 0 || Screen::Height() <= 0)
        return 1.0f;
    // A logarithmic blend keeps halving one side and doubling the other at scale 1.
    const float widthLog = std::log2(static_cast<float>(Screen::Width()) / referenceResolution.x);
    const float heightLog = std::log2(static_cast<float>(Screen::Height()) / referenceResolution.y);
    // With a 1080x1920 reference on a 2160x1920 screen the logs are 1 and 0; a match of 0.5 blends
    // them to 0.5, a scale of about 1.41.
    const float blended = Mathf::LerpUnclamped(widthLog, heightLog, Mathf::Clamp01(matchWidthOrHeight));
    return std::exp2(blended);
}

Vector2 Canvas::CanvasSize() const {
    if (IsScreenSpace() && IsRootCanvas()) {
        const Vector2 screen{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
        return screen / ScaleFactor();
    }
    // RectTransform::Rect() calls back into CanvasSize() for a screen root, so that case must be
    // handled above or the two would recurse without end.
    const RectTransform* rect = GetRectTransform();
    return rect ? rect->Rect().Size() : Vector2::Zero();
}

bool Canvas::IsRootCanvas() const {
    const GameObject* parent = GetGameObject()->GetParent();
    return !parent || !parent->GetComponentInParent<Canvas>();
}

Canvas* Canvas::RootCanvas() const {
    Canvas* root = GetComponent<Canvas>();
    for (GameObject* o = GetGameObject()->GetParent(); o; o = o->GetParent())
        if (Canvas* canvas = o->GetComponent<Canvas>()) root = canvas;
    return root;
}

RectTransform* Canvas::GetRectTransform() const { return GetComponent<RectTransform>(); }

Camera* Canvas::EventCamera() const { return worldCamera ? worldCamera : Camera::Main(); }

}  // namespace engine
