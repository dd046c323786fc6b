#pragma once
// Paints the engine's UI element model. Root canvases go lowest first: world canvases, then
// screen canvases with a camera, then overlays; within those by sorting order, then in the
// order they are found. Inside a canvas objects are painted depth first in sibling order, so
// the last sibling is on top, the same order in which the event system gives them the pointer.
// Inactive objects, disabled components and the subtrees of disabled nested canvases are left
// out; canvas groups fade what lies under them.

#include "app/view/DrawList.h"
#include "app/view/FrameScene.h"

namespace app {

void PaintUserInterface(DrawList& list);
void PaintUserInterface(DrawList& list, const FrameScene& scene);

}  // namespace app
