#pragma once
// The framework's scene-object templates ("Vorn/<Type>"), built in code and registered with the
// runtime's resources by a load initialiser. A module with a template adds its line to the list.

namespace Vorn::Core {

void RegisterFrameworkTemplates();

}  // namespace Vorn::Core
