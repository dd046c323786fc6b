#pragma once
// The UI module's classes in the program's type list: the canvas cache, the canvases, the
// loading screen and its controller, and the input field handler.

namespace engine {
class TypeRegistry;
}

namespace Vorn::UI {

void RegisterUiTypes(engine::TypeRegistry& registry);

}  // namespace Vorn::UI
