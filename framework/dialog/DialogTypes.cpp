#include "framework/dialog/DialogTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "framework/dialog/Dialog.h"

namespace Vorn::NativeDialog {

void RegisterDialogTypes(engine::TypeRegistry& registry) {
    registry.Class<Dialog>("Vorn.NativeDialog.Dialog").Abstract();
}

}  // namespace Vorn::NativeDialog
