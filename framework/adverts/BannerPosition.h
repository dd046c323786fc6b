#pragma once
// Where a banner stands on the screen.

#include <array>
#include <string_view>

namespace Vorn::Adverts {

enum class BannerPosition {
    BottomCenter = 0,
    TopCenter = 1,
    BottomLeft = 2,
    BottomRight = 3,
    TopLeft = 4,
    TopRight = 5,
    Center = 6,
};

inline constexpr std::array<std::string_view, 7> BannerPositionNames = {
    "BottomCenter", "TopCenter", "BottomLeft", "BottomRight", "TopLeft", "TopRight", "Center"};

}  // namespace Vorn::Adverts
