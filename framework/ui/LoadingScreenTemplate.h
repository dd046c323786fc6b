#pragma once
// The template "Vorn/LoadingScreen": a screen-space canvas with the LoadingScreen on its root
// and, below it, the overlay (inactive at first) that covers the screen and catches its taps,
// with the message label and the loading image.

#include "engine/scene/Template.h"

namespace Vorn::UI {

engine::Template BuildLoadingScreenTemplate();

}  // namespace Vorn::UI
