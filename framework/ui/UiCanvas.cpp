/*
 * Looks up the canvas beside it on demand; a lookup that finds none is repeated at the next call.
 */
#include "framework/ui/UiCanvas.h"

#include "engine/ui/Canvas.h"

namespace Vorn::UI {

engine::Canvas* UiCanvas::Canvas() {
    if (!cachedCanvas) cachedCanvas = GetComponent<engine::Canvas>();
    return cachedCanvas;
}

}  // namespace Vorn::UI
