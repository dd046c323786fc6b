#pragma once
// Turntable for the item on the reveal and library screens: spins slowly by itself until the
// player turns it, then follows the pointer and coasts to a stop.

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"
#include "engine/scene/WeakRef.h"

class DragRotate : public engine::Behaviour,
                   public engine::IBeginDragHandler,
                   public engine::IDragHandler,
                   public engine::IEndDragHandler {
    VORN_CLASS(DragRotate, engine::Behaviour)

public:
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    // Faces defaultRotation again; autoRotate restarts the idle spin, false keeps it still.
    void ResetRotation(bool autoRotate);

    engine::WeakRef<engine::Transform> target;
    float sensitivity = 1.0f;
    float drag = 1.0f;
    float autoSpin = 45.0f;  // degrees a second
    float defaultRotation = -180.0f;
    bool dragging = false;
    bool dragged = false;  // turned by the player: no idle spin
    float inertia = 0.0f;

protected:
    void Update() override;

private:
    void Turn(float degrees);
};
