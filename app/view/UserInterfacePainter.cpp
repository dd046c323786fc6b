#include "app/view/UserInterfacePainter.h"

#include <algorithm>
#include <tuple>

#include "app/view/CanvasGroupChain.h"
#include "app/view/ComponentKinds.h"
#include "app/view/ElementPainter.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace app {

namespace {

using Placement = engine::RectTransform::Placement;

int Tier(engine::RenderMode mode) {
    switch (mode) {
        case engine::RenderMode::WorldSpace:
            return 0;
        case engine::RenderMode::ScreenSpaceCamera:
            return 1;
        case engine::RenderMode::ScreenSpaceOverlay:
            return 2;
    }
    return 0;
}

std::vector<const engine::Canvas*> InPaintOrder(std::vector<const engine::Canvas*> roots) {
    std::stable_sort(roots.begin(), roots.end(), [](const engine::Canvas* a, const engine::Canvas* b) {
        return std::tuple(Tier(a->renderMode), a->sortingOrder) < std::tuple(Tier(b->renderMode), b->sortingOrder);
    });
    return roots;
}

// One canvas's tree, depth first. Each object is read once: its components into scratch that
// the next object reuses, its placement from its parent's, its canvas groups kept on the way
// down.
class CanvasWalk {
public:
    CanvasWalk(DrawList& list, const engine::Canvas& canvas, const std::optional<WindowProjection>& mainView)
        : painter(list, canvas, mainView), kinds(ComponentKinds::Current()) {}

    void Paint(const engine::GameObject& root) {
        groups.StartAbove(root, kinds);
        Visit(root, nullptr);
    }

private:
    // Below the root every object's parent has been read: one without a rect transform needs no
    // look-up for it, unless the object is a screen-space root canvas itself.
    Placement Place(const engine::RectTransform& rect, const Placement* parent) const {
        if (parent) return rect.PlaceIn(*parent);
        const auto* canvas = components.First<engine::Canvas>();
        if (atRoot || (canvas && canvas->IsScreenSpace() && canvas->IsRootCanvas())) return rect.Place();
        return rect.PlaceUnderPlainParent();
    }

    // `parent`: where the parent's rect transform lies; null when it has none.
    void Visit(const engine::GameObject& object, const Placement* parent) {
        if (!object.ActiveSelf()) return;
        components.Read(object, kinds);
        if (const auto* nested = components.First<engine::Canvas>(); nested && !nested->Enabled()) return;
        const std::size_t entered = groups.Enter(components);
        std::optional<Placement> placement;
        if (const auto* rect = components.First<engine::RectTransform>()) placement = Place(*rect, parent);
        if (placement) painter.Paint(components, *placement, groups.Groups());
        atRoot = false;
        for (std::size_t i = 0; i < object.ChildCount(); ++i)
            Visit(*object.GetChild(i), placement ? &*placement : nullptr);
        groups.Leave(entered);
    }

    ElementPainter painter;
    ComponentKinds& kinds;
    ObjectComponents components;
    CanvasGroupChain groups;
    bool atRoot = true;  // the walk's first object, whose parent it has not read
};

}  // namespace

void PaintUserInterface(DrawList& list) { PaintUserInterface(list, ReadFrameScene()); }

void PaintUserInterface(DrawList& list, const FrameScene& scene) {
    for (const engine::Canvas* canvas : InPaintOrder(scene.rootCanvases))
        CanvasWalk(list, *canvas, scene.mainView).Paint(*canvas->GetGameObject());
}

}  // namespace app
