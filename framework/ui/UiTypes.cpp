#include "framework/ui/UiTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "framework/ui/InputFieldHandler.h"
#include "framework/ui/LoadingScreen.h"
#include "framework/ui/LoadingScreenController.h"
#include "framework/ui/UiCanvas.h"
#include "framework/ui/UiController.h"

namespace Vorn::UI {

// Static classes are abstract: the registry lists them for their static members only.
void RegisterUiTypes(engine::TypeRegistry& registry) {
    registry.Class<UiController>("Vorn.UI.UiController").Abstract();
    registry.Class<UiCanvas>("Vorn.UI.UiCanvas").Abstract();
    registry.Class<LoadingScreen>("Vorn.UI.LoadingScreen");
    registry.Class<LoadingScreenController>("Vorn.UI.LoadingScreenController").Abstract();
    registry.Class<InputFieldHandler>("Vorn.UI.InputFieldHandler");
}

}  // namespace Vorn::UI
