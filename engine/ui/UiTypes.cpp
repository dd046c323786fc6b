/*
 * Enters the UI classes into the type registry under fixed text names and states which pointer
 * interfaces the interactive ones implement. For Toggle, Slider and ScrollRect these lists repeat
 * the interfaces among the base classes in their headers, so the two places have to be kept in
 * step.
 */
#include "engine/ui/UiTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void RegisterUiTypes(TypeRegistry& registry) {
    registry.Class<RectTransform>("Engine.RectTransform");
    registry.Class<Canvas>("Engine.Canvas");
    registry.Class<CanvasGroup>("Engine.CanvasGroup");
    // Marked abstract, unlike Selectable below, which is registered as an ordinary class. Both are
    // entered ahead of classes built on them, such as Text and Toggle.
    registry.Class<Graphic>("Engine.UI.Graphic").Abstract();
    registry.Class<Image>("Engine.UI.Image");
    registry.Class<Text>("Engine.UI.Text");
    registry.Class<Selectable>("Engine.UI.Selectable");
    registry.Class<Button>("Engine.UI.Button").Implements<IPointerClickHandler>();
    registry.Class<Toggle>("Engine.UI.Toggle").Implements<IPointerClickHandler>();
    registry.Class<ToggleGroup>("Engine.UI.ToggleGroup");
    registry.Class<Slider>("Engine.UI.Slider").Implements<IPointerDownHandler>().Implements<IDragHandler>();
    registry.Class<InputField>("Engine.UI.InputField").Implements<IPointerClickHandler>();
    registry.Class<ScrollRect>("Engine.UI.ScrollRect")
        .Implements<IBeginDragHandler>()
        .Implements<IDragHandler>()
        .Implements<IEndDragHandler>();
}

}  // namespace engine
