#pragma once
// Editor attribute for curve fields: the box the curve is drawn and kept in, and the drawer's
// height in lines. Attach it to a registered member with .Attr(BoundedCurveAttribute{...}).

#include "engine/math/Rect.h"
#include "engine/reflection/Reflected.h"

namespace Vorn::General {

class BoundedCurveAttribute : public engine::Reflected {
    VORN_CLASS(BoundedCurveAttribute, engine::Reflected)

public:
    // Bounds (0, 0)-(1, 1).
    explicit BoundedCurveAttribute(int height = 1) : BoundedCurveAttribute(0.0f, 0.0f, 1.0f, 1.0f, height) {}
    // Bounds (0, 0)-(xMax, yMax).
    BoundedCurveAttribute(float xMax, float yMax, int height = 1)
        : BoundedCurveAttribute(0.0f, 0.0f, xMax, yMax, height) {}
    BoundedCurveAttribute(float xMin, float yMin, float xMax, float yMax, int height = 1)
        : bounds(engine::Rect::MinMaxRect(xMin, yMin, xMax, yMax)), height(height) {}

    engine::Rect bounds;
    int height = 1;
};

}  // namespace Vorn::General
