#pragma once
// Colour operations that return a new colour. Comparisons are per channel and approximate
// (engine::Mathf::Approximately).

#include "engine/math/Color.h"

namespace Vorn::Helper {

class ColorHelper {
public:
    ColorHelper() = delete;

    static engine::Color UpdateAlpha(engine::Color color, float alphaValue);
    static bool CompareColours(engine::Color color1, engine::Color color2);
    static bool CompareColoursIgnoringAlpha(engine::Color color1, engine::Color color2);
    // Each channel moves toward toColor's by at most `amount`, landing on it when closer.
    static engine::Color MoveToward(engine::Color fromColor, engine::Color toColor, float amount);
};

}  // namespace Vorn::Helper
