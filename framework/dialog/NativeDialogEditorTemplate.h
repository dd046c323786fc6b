#pragma once
// The template "Vorn/NativeDialogEditor": the editor dialog on an alert panel, inactive until
// a dialog opens, its three buttons wired to the dialog's press handlers.

#include "engine/scene/Template.h"

namespace Vorn::NativeDialog {

engine::Template BuildNativeDialogEditorTemplate();

}  // namespace Vorn::NativeDialog
