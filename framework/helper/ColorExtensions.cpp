#include "framework/helper/ColorExtensions.h"

#include "framework/helper/ColorHelper.h"

namespace Vorn::Helper {

void ColorExtensions::UpdateAlpha(engine::Color& color, float alphaValue) {
    color = ColorHelper::UpdateAlpha(color, alphaValue);
}

bool ColorExtensions::CompareButIgnoreAlpha(const engine::Color& color, const engine::Color& other) {
    return ColorHelper::CompareColoursIgnoringAlpha(color, other);
}

void ColorExtensions::MoveToward(engine::Color& fromColor, engine::Color toColor, float amount) {
    fromColor = ColorHelper::MoveToward(fromColor, toColor, amount);
}

void ColorExtensions::Lerp(engine::Color& fromColor, engine::Color toColor, float strength) {
    fromColor = engine::Color::Lerp(fromColor, toColor, strength);
}

}  // namespace Vorn::Helper
