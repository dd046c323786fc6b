#pragma once
// Everything one frame shows, bottom to top.

#include "app/view/DrawList.h"

namespace app {

DrawList PaintFrame();

}  // namespace app
