#pragma once
// The pictures of the sprites the game names, drawn as simple shapes of our own inside an
// image's corners: the gem, the gold coin, the boosts, the lucky boxes and the runes. A sprite
// without a picture of its own is left to the image's plain tinted square.

#include <string_view>

#include "app/view/DrawList.h"

namespace app {

class IconPainter {
public:
    // False, with nothing painted, when the sprite has no picture here.
    static bool Paint(DrawList& list, std::string_view spriteName, const Corners& corners, engine::Color tint);
};

}  // namespace app
