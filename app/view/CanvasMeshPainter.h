#pragma once
// Paints a mesh that stands on a screen-space canvas (the reveal's item on its turntable): fitted
// into its rect transform's rectangle, centred on its own bounds, its bounding sphere across 0.9
// of the rectangle's smaller side, so that it keeps its size while it turns; turned and placed by
// the rect transform; lit and painted as the board's items are, in the colours its renderer's
// property block gives ("_RedFilter" banding, "_GreenFilter" detail, "_BlueFilter" main,
// "_YellowFilter" glow).

#include "app/view/DrawList.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class MeshFilter;
}

namespace app {

void PaintCanvasMesh(DrawList& list, const engine::MeshFilter& filter,
                     const engine::RectTransform::Placement& placement, float screenHeight, float alpha);

}  // namespace app
