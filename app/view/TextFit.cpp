/*
 * Finds a drawing size by measuring at ever smaller sizes, and splits text into words.
 */
#include "app/view/TextFit.h"

namespace app {

namespace {

constexpr float ShrinkStep = 0.92f;

bool Fits(const TextExtent& extent, const engine::Rect& box) {
    return extent.widestWord <= box.width && extent.height <= box.height;
}

}  // namespace

float FitTextSize(float pixelSize, const engine::Rect& box, const MeasureText& measure) {
    if (box.width <= 0.0f || box.height <= 0.0f || pixelSize <= SmallestTextSize) return pixelSize;
    // From 20 it tries 20, 18.4, about 16.9 and so on; the smallest size is returned without being
    // measured.
    for (float size = pixelSize; size > SmallestTextSize; size *= ShrinkStep)
        if (Fits(measure(size, box.width), box)) return size;
    return SmallestTextSize;
}

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t start = 0;
    while (start < text.size()) {
        // Without the min, the last word's npos plus 1 would wrap to 0 and the loop would start
        // over.
        const std::size_t end = std::min(text.find_first_of(" \n", start), text.size());
        if (end > start) words.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

}  // namespace app
