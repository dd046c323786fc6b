#pragma once
// Hands out the one instance of each framework UI canvas. A canvas is made on first request
// from the template "Vorn/" + its type's simple name, kept across scene loads and cached for
// the rest of the run; a canvas whose object was destroyed is made again.
//
//   LoadingScreen* screen = UiController::GetUiCanvas<LoadingScreen>();

#include <stdexcept>
#include <string>

#include "engine/reflection/TypeInfo.h"
#include "engine/scene/WeakRef.h"
#include "framework/serialization/OrderedMap.h"
#include "framework/ui/UiCanvas.h"

namespace Vorn::UI {

class UiController {
public:
    UiController() = delete;

    using CanvasLookup = OrderedMap<const engine::TypeInfo*, engine::WeakRef<UiCanvas>>;

    static bool IsInitialized();
    static const CanvasLookup& UiCanvases();

    // Load initialiser: the empty cache; a later call keeps what it holds.
    static void Initialize();

    // Throws std::runtime_error when there is no template for the type ("UI object not found: "
    // ...), or when the template's root carries no UiCanvas; nothing is cached then.
    static UiCanvas* GetUiCanvas(const engine::TypeInfo& uiCanvasType);
    // Also throws when the cached canvas is not a T.
    template <class T>
    static T* GetUiCanvas();

private:
    [[noreturn]] static void ThrowNotOfType(const engine::TypeInfo& requested, const UiCanvas& found);
};

template <class T>
T* UiController::GetUiCanvas() {
    UiCanvas* canvas = GetUiCanvas(engine::TypeOf<T>());
    auto* typed = dynamic_cast<T*>(canvas);
    if (!typed) ThrowNotOfType(engine::TypeOf<T>(), *canvas);
    return typed;
}

}  // namespace Vorn::UI
