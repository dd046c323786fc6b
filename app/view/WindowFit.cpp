/*
 * Scales a wanted window size down, never up, to fit a display.
 */
#include "app/view/WindowFit.h"

#include <algorithm>
#include <cmath>

namespace app {

WindowSize FitWindow(WindowSize wanted, WindowSize display) {
    if (display.width <= 0 || display.height <= 0 || wanted.width <= 0 || wanted.height <= 0) return wanted;
    // 540x960 on a 1280x720 display takes the smallest ratio, 0.75, and becomes 405x720; rounding
    // down keeps it inside.
    const double scale = std::min(
        {1.0, static_cast<double>(display.width) / wanted.width, static_cast<double>(display.height) / wanted.height});
    return {std::max(1, static_cast<int>(std::floor(wanted.width * scale))),
            std::max(1, static_cast<int>(std::floor(wanted.height * scale)))};
}

}  // namespace app
