#pragma once
// A canvas painted one object at a time, each through the engine's own look-ups (its rectangle
// and matrix resolved through every parent, its canvas groups searched for parent by parent):
// what the painter's walk, which keeps all that on the way down, must paint.

#include <gtest/gtest.h>

#include <vector>

#include "app/view/ComponentKinds.h"
#include "app/view/ElementPainter.h"
#include "app/view/FrameScene.h"
#include "app/view/UserInterfacePainter.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace testing_support {

// Nearest first.
inline std::vector<const engine::CanvasGroup*> GroupsAtAndAbove(const engine::GameObject& object) {
    std::vector<const engine::CanvasGroup*> groups;
    for (const engine::GameObject* o = &object; o; o = o->GetParent())
        for (const engine::CanvasGroup* group : o->GetComponents<engine::CanvasGroup>()) groups.push_back(group);
    return groups;
}

inline void PaintObjectByObject(app::ElementPainter& painter, const engine::GameObject& object) {
    if (!object.ActiveSelf()) return;
    if (const auto* nested = object.GetComponent<engine::Canvas>(); nested && !nested->Enabled()) return;
    if (const auto* rect = object.GetComponent<engine::RectTransform>()) {
        app::ObjectComponents components;
        components.Read(object, app::ComponentKinds::Current());
        painter.Paint(components, {rect->Rect(), rect->LocalToWorldMatrix()}, GroupsAtAndAbove(object));
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) PaintObjectByObject(painter, *object.GetChild(i));
}

inline void ExpectWalkPaintsAsObjectByObject(const engine::Canvas& canvas, const app::FrameScene& scene) {
    SCOPED_TRACE(canvas.Name());
    app::DrawList walked;
    app::PaintUserInterface(walked, app::FrameScene{scene.mainView, {&canvas}});
    app::DrawList oneByOne;
    app::ElementPainter painter(oneByOne, canvas);
    PaintObjectByObject(painter, *canvas.GetGameObject());
    EXPECT_EQ(walked.commands.size(), oneByOne.commands.size());
    EXPECT_TRUE(walked.commands == oneByOne.commands);
}

}  // namespace testing_support
