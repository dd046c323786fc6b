/*
 * Shows dialogs through a single scene component that is reused. Display asks EditorDialog for it,
 * which returns the live one or instantiates the template, and then forwards the texts and
 * actions.
 */
#include "framework/dialog/DialogAdapterEditor.h"

#include <optional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/RuntimePlatform.h"
#include "framework/core/VornResourcesHelper.h"

namespace Vorn::NativeDialog {

bool DialogAdapterEditor::ValidOnCurrentPlatform() const { return engine::Platform::IsEditor(); }

void DialogAdapterEditor::Display(const std::string& title, const std::string& message, const std::string& positive,
                                  Action positiveAction, const std::string& negative, Action negativeAction,
                                  const std::string& neutral, Action neutralAction) {
    NativeDialogEditor* dialog = EditorDialog();
    // EditorDialog has already logged the error, so nothing more is reported here.
    if (!dialog) return;
    dialog->OpenDialog(title, message, positive, std::move(positiveAction), negative, std::move(negativeAction),
                       neutral, std::move(neutralAction));
}

NativeDialogEditor* DialogAdapterEditor::EditorDialog() {
    if (nativeDialogEditor) return nativeDialogEditor.Get();
    std::optional<engine::Template> made = VornResourcesHelper::LoadSceneObject(NativeDialogEditor::StaticType());
    engine::GameObject* root = made ? engine::Instantiate(*made) : nullptr;
    NativeDialogEditor* dialog = root ? root->GetComponent<NativeDialogEditor>() : nullptr;
    if (!dialog) {
        // Reached with no root at all or with a root that lacks the component; in the second case
        // the useless instance must go, or each further dialog would leave another in the scene.
        engine::Destroy(root);
        engine::Log::Error(
            "DialogAdapterEditor: no template Vorn/NativeDialogEditor with a NativeDialogEditor on its "
            "root; the dialog is not shown");
        return nullptr;
    }
    root->KeepAcrossSceneLoads();
    // Stored only on success, so after a failure the next dialog tries the template again.
    nativeDialogEditor = dialog;
    return dialog;
}

}  // namespace Vorn::NativeDialog
