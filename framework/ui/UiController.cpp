/*
 * Keeps one canvas per requested type in the current Runtime's state, keyed by the address of its
 * TypeInfo. GetUiCanvas returns the cached canvas while it is alive and otherwise has
 * CreateUiCanvas build one from the template.
 */
#include "framework/ui/UiController.h"

#include <optional>

#include "engine/core/Runtime.h"
#include "engine/scene/Template.h"
#include "framework/core/VornResourcesHelper.h"

namespace Vorn::UI {

namespace {

struct UiControllerState {
    bool isInitialized = false;
    UiController::CanvasLookup uiCanvases;
};

UiControllerState& State() { return engine::Runtime::Current().State<UiControllerState>(); }

// A new persistent instance of the type's template; its first UiCanvas.
UiCanvas* CreateUiCanvas(const engine::TypeInfo& uiCanvasType) {
    std::optional<engine::Template> made = VornResourcesHelper::LoadSceneObject(uiCanvasType);
    if (!made)
        throw std::runtime_error("UI object not found: " + uiCanvasType.Name() +
                                 ". Create one through Vorn/UI/UICanvases menu");
    engine::GameObject* root = engine::Instantiate(*made);
    root->KeepAcrossSceneLoads();
    // A UiCanvas of another type is accepted here; the typed GetUiCanvas finds the mismatch
    // through its cast.
    if (auto* canvas = root->GetComponent<UiCanvas>()) return canvas;
    // The root was already marked to outlive scene loads, so it is destroyed before the throw and
    // does not linger.
    engine::Destroy(root);
    throw std::runtime_error("UI object " + made->name + " has no UiCanvas on its root");
}

}  // namespace

bool UiController::IsInitialized() { return State().isInitialized; }

const UiController::CanvasLookup& UiController::UiCanvases() { return State().uiCanvases; }

void UiController::Initialize() { State().isInitialized = true; }

UiCanvas* UiController::GetUiCanvas(const engine::TypeInfo& uiCanvasType) {
    Initialize();
    CanvasLookup& canvases = State().uiCanvases;
    // An entry can outlive its canvas, so the weak reference is tested as well; a dead one is
    // replaced by the Set below.
    if (const engine::WeakRef<UiCanvas>* cached = canvases.Find(&uiCanvasType); cached && *cached) return cached->Get();
    UiCanvas* canvas = CreateUiCanvas(uiCanvasType);
    canvases.Set(&uiCanvasType, engine::WeakRef<UiCanvas>(canvas));
    return canvas;
}

void UiController::ThrowNotOfType(const engine::TypeInfo& requested, const UiCanvas& found) {
    throw std::runtime_error("UI canvas cached for " + requested.Name() + " is a " + found.GetType().Name());
}

}  // namespace Vorn::UI
