#pragma once
// Small builders for UI trees in tests.

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace testing_support {

inline engine::GameObject* MakeCanvas(const std::string& name, int sortingOrder = 0) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->AddComponent<engine::RectTransform>();
    object->AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
    return object;
}

// A child rectangle anchored at the parent's lower-left corner, its own lower-left corner at
// `x, y`.
inline engine::GameObject* MakeBox(const std::string& name, engine::GameObject* parent, float x, float y, float width,
                                   float height, bool withImage = true) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->anchorMin = rect->anchorMax = {0, 0};
    rect->pivot = {0, 0};
    rect->anchoredPosition = {x, y};
    rect->sizeDelta = {width, height};
    if (withImage) object->AddComponent<engine::Image>();
    return object;
}

}  // namespace testing_support
