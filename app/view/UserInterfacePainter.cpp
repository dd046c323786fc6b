#include "app/view/UserInterfacePainter.h"

#include <algorithm>
#include <tuple>

#include "app/view/ElementPainter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectSearch.h"
#include "engine/ui/Canvas.h"

namespace app {

namespace {

int Tier(engine::RenderMode mode) {
    switch (mode) {
        case engine::RenderMode::WorldSpace: return 0;
        case engine::RenderMode::ScreenSpaceCamera: return 1;
        case engine::RenderMode::ScreenSpaceOverlay: return 2;
    }
    return 0;
}

std::vector<engine::Canvas*> RootCanvasesInPaintOrder() {
    std::vector<engine::Canvas*> roots;
    for (engine::Canvas* canvas : engine::FindObjectsOfType<engine::Canvas>())
        if (canvas->Enabled() && canvas->IsRootCanvas()) roots.push_back(canvas);
    std::stable_sort(roots.begin(), roots.end(), [](const engine::Canvas* a, const engine::Canvas* b) {
        return std::tuple(Tier(a->renderMode), a->sortingOrder) < std::tuple(Tier(b->renderMode), b->sortingOrder);
    });
    return roots;
}

void PaintTree(ElementPainter& painter, engine::GameObject& object) {
    if (!object.ActiveSelf()) return;
    if (const auto* nested = object.GetComponent<engine::Canvas>(); nested && !nested->Enabled()) return;
    painter.Paint(object);
    for (std::size_t i = 0; i < object.ChildCount(); ++i) PaintTree(painter, *object.GetChild(i));
}

}  // namespace

void PaintUserInterface(DrawList& list) {
    for (engine::Canvas* canvas : RootCanvasesInPaintOrder()) {
        ElementPainter painter(list, *canvas);
        PaintTree(painter, *canvas->GetGameObject());
    }
}

}  // namespace app
