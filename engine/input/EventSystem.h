#pragma once
// Sends each pointer's press, release, click and drag events to what it is over: the topmost
// UI graphic that is a raycast target (canvases ranked as Canvas.h says, then siblings, the
// last on top; skipping objects that are inactive, disabled, or under a canvas group that
// lets raycasts through), else the nearest renderer that is a raycast target and whose bounds
// the main camera's ray meets.
//
// A press goes to the first down handler at or above the hit object (the click handler
// there when none); moving further than DragThreshold pixels from the press starts a drag of
// the first drag handler at or above it. A release goes up to the pressed object, then is a
// click when it is over the pressed object and no drag happened, or a drop on the object under
// it after a drag; the drag then ends.
//
// The frame loop calls Process once a frame, before Update.

#include <vector>

#include "engine/input/PointerEventData.h"
#include "engine/math/Vector2.h"

namespace engine {

class EventSystem {
public:
    static void Process();

    // Everything under a screen point, topmost first: UI graphics, then renderers by distance.
    static std::vector<RaycastResult> RaycastAll(Vector2 screenPosition);
    static RaycastResult Raycast(Vector2 screenPosition);

    // Pixels; 10 unless set.
    static int DragThreshold();
    static void SetDragThreshold(int pixels);

    // True while pointer `pointerId` is over a UI graphic.
    static bool IsPointerOverUserInterface(int pointerId = 0);
};

}  // namespace engine
