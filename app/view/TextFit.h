#pragma once
// The size a text is drawn at so that it fits its box: no word broken across lines and no
// lines below the box. A text that fits at the size it asks for keeps it; one that cannot fit
// even at the smallest readable size takes that size.

#include <functional>
#include <string_view>
#include <vector>

#include "engine/math/Rect.h"

namespace app {

// How a text measures at a pixel size wrapped to a width: the height of its lines and the
// width of its widest word.
struct TextExtent {
    float height = 0.0f;
    float widestWord = 0.0f;
};
using MeasureText = std::function<TextExtent(float pixelSize, float wrapWidth)>;

constexpr float SmallestTextSize = 9.0f;

float FitTextSize(float pixelSize, const engine::Rect& box, const MeasureText& measure);

// The text's words, split at spaces and line breaks.
std::vector<std::string_view> Words(std::string_view text);

}  // namespace app
