#pragma once
// The colour operations of ColorHelper as changes to the colour itself.

#include "engine/math/Color.h"

namespace Vorn::Helper {

class ColorExtensions {
public:
    ColorExtensions() = delete;

    static void UpdateAlpha(engine::Color& color, float alphaValue);
    static bool CompareButIgnoreAlpha(const engine::Color& color, const engine::Color& other);
    static void MoveToward(engine::Color& fromColor, engine::Color toColor, float amount);
    // All four channels, the strength clamped to 0..1.
    static void Lerp(engine::Color& fromColor, engine::Color toColor, float strength);
};

}  // namespace Vorn::Helper
