#pragma once
// Inside the engine's editor: the editor dialog component, created from its template on the
// first dialog, kept across scene loads and reused.

#include "engine/scene/WeakRef.h"
#include "framework/dialog/DialogAdapter.h"
#include "framework/dialog/NativeDialogEditor.h"

namespace Vorn::NativeDialog {

class DialogAdapterEditor final : public DialogAdapter {
    VORN_CLASS(DialogAdapterEditor, DialogAdapter)

public:
    bool ValidOnCurrentPlatform() const override;
    // Without the template the dialog is not shown, with an error line.
    void Display(const std::string& title, const std::string& message, const std::string& positive,
                 Action positiveAction, const std::string& negative, Action negativeAction, const std::string& neutral,
                 Action neutralAction) override;

private:
    // Made anew if something destroyed it.
    NativeDialogEditor* EditorDialog();

    engine::WeakRef<NativeDialogEditor> nativeDialogEditor;
};

}  // namespace Vorn::NativeDialog
