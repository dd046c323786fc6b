/*
 * Turns the target from pointer drags, leftover inertia or an idle spin, all through Turn, with
 * `dragged` choosing between the idle spin and the player's control.
 */
#include "game/board/visuals/DragRotate.h"

#include <algorithm>

#include "engine/loop/Time.h"

void DragRotate::OnBeginDrag(engine::PointerEventData& /*eventData*/) {
    dragging = true;
    dragged = true;
}

void DragRotate::OnDrag(engine::PointerEventData& eventData) { Turn(-(sensitivity * eventData.delta.x)); }

void DragRotate::OnEndDrag(engine::PointerEventData& eventData) {
    dragging = false;
    inertia = -eventData.delta.x;
}

void DragRotate::Update() {
    const float dt = engine::Time::DeltaTime();
    if (!dragged) {
        Turn(autoSpin * dt);
        return;
    }
    if (dragging || inertia == 0.0f) return;
    Turn(inertia * sensitivity);
    // At drag 1 and a 0.02 s frame, inertia 10 falls to 9.8. The clamp keeps a long frame from
    // reversing the turn.
    inertia -= inertia * std::clamp(dt * drag, 0.0f, 1.0f);
}

void DragRotate::ResetRotation(bool autoRotate) {
    dragged = !autoRotate;
    if (target) target->SetRotation(engine::Quaternion::Euler(0, defaultRotation, 0));
    inertia = 0.0f;
}

void DragRotate::Turn(float degrees) {
    if (!target) return;
    target->SetLocalRotation(target->LocalRotation() * engine::Quaternion::AngleAxis(degrees, engine::Vector3::Up()));
}
