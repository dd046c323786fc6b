/*
 * Enters the dialog service, its adapters and the editor's dialog component in the type registry
 * under their full names.
 */
#include "framework/dialog/DialogTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "framework/dialog/Dialog.h"
#include "framework/dialog/DialogAdapter.h"
#include "framework/dialog/DialogAdapterAndroid.h"
#include "framework/dialog/DialogAdapterEditor.h"
#include "framework/dialog/DialogAdapteriOS.h"
#include "framework/dialog/NativeDialogEditor.h"

namespace Vorn::NativeDialog {

// The adapters' order is the order in which Dialog tries them.
void RegisterDialogTypes(engine::TypeRegistry& registry) {
    // Marked abstract because Dialog has a deleted constructor and just static members, so no
    // instance can be made.
    registry.Class<Dialog>("Vorn.NativeDialog.Dialog").Abstract();
    registry.Class<DialogAdapter>("Vorn.NativeDialog.DialogAdapter");
    // An adapter inserted above one that is valid on the same platform would be chosen in its
    // place.
    registry.Class<DialogAdapterAndroid>("Vorn.NativeDialog.DialogAdapterAndroid");
    registry.Class<DialogAdapteriOS>("Vorn.NativeDialog.DialogAdapteriOS");
    registry.Class<DialogAdapterEditor>("Vorn.NativeDialog.DialogAdapterEditor");
    registry.Class<NativeDialogEditor>("Vorn.NativeDialog.NativeDialogEditor");
}

}  // namespace Vorn::NativeDialog
