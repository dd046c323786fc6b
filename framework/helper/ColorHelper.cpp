#include "framework/helper/ColorHelper.h"

namespace Vorn::Helper {

using engine::Color;
using engine::Mathf;

Color ColorHelper::UpdateAlpha(Color color, float alphaValue) {
    color.a = alphaValue;
    return color;
}

bool ColorHelper::CompareColours(Color color1, Color color2) {
    return CompareColoursIgnoringAlpha(color1, color2) && Mathf::Approximately(color1.a, color2.a);
}

bool ColorHelper::CompareColoursIgnoringAlpha(Color color1, Color color2) {
    return Mathf::Approximately(color1.r, color2.r) && Mathf::Approximately(color1.g, color2.g) &&
           Mathf::Approximately(color1.b, color2.b);
}

Color ColorHelper::MoveToward(Color fromColor, Color toColor, float amount) {
    return {Mathf::MoveTowards(fromColor.r, toColor.r, amount), Mathf::MoveTowards(fromColor.g, toColor.g, amount),
            Mathf::MoveTowards(fromColor.b, toColor.b, amount), Mathf::MoveTowards(fromColor.a, toColor.a, amount)};
}

}  // namespace Vorn::Helper
