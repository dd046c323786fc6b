#pragma once
// Draws a frame's shapes into a Dear ImGui draw list. Filled shapes are drawn without soft
// edges so that each keeps its exact colour up to its border.

#include <imgui.h>

#include "app/view/DrawList.h"

namespace app {

void PaintWithImGui(const DrawList& list, ImDrawList& out, ImFont& font);

}  // namespace app
