#include "engine/ui/Graphic.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::GetRectTransform() const { return GetComponent<RectTransform>(); }

Canvas* Graphic::GetCanvas() const { return GetComponentInParent<Canvas>(); }

}  // namespace engine
