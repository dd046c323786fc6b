#pragma once
// Placing the scene's UI built in code: modal screens as a panel whose parts stand in bands from
// the top, each band's parts side by side, and controls with a face of their own so they show
// and take taps. Parts already placed keep their place.

#include <vector>

#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
}

namespace uilayout {

// A modal screen's panel over most of its canvas, with a backing of its own.
void MakePanel(engine::GameObject& screen);
// Bands of a panel that holds rows of parts take as much room as they hold rows.
void LayOutPanel(engine::GameObject& screen);
// Its parts side by side, over its whole rectangle.
void LayOutRow(engine::GameObject& row);
// A laid out row's parts take the widths of their weights instead (missing weights count 1).
void SpreadRow(engine::GameObject& row, const std::vector<float>& weights);
// The `index`th row of a list that grows downwards from its top, each row `height` tall.
void PlaceListRow(engine::GameObject& row, int index, float height);
// Placed between its parent's anchors `min` and `max`, its lower-left and upper-right corners
// moved by the offsets.
void Place(engine::GameObject& object, engine::Vector2 min, engine::Vector2 max, engine::Vector2 offsetMin = {},
           engine::Vector2 offsetMax = {});
// A placed part's face and the parts inside it: rows of their own, or side by side.
void LayOut(engine::GameObject& part);
// A button or toggle gets a face to show and to be hit through; texts take a size that fits.
void GiveFace(engine::GameObject& object);

}  // namespace uilayout
