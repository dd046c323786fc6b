#pragma once
// The native dialog module's classes in the program's type list.

namespace engine {
class TypeRegistry;
}

namespace Vorn::NativeDialog {

void RegisterDialogTypes(engine::TypeRegistry& registry);

}  // namespace Vorn::NativeDialog
