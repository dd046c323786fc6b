/*
 * Assembles the editor dialog's object in code: Build lays out the alert panel, adds the dialog
 * component, points its fields at the panel's parts and connects the buttons. The template
 * returned carries a name and a pointer to Build.
 */
#include "framework/dialog/NativeDialogEditorTemplate.h"

#include "engine/ui/Button.h"
#include "framework/dialog/NativeDialogEditor.h"
#include "platform/alert/AlertPanelLayout.h"

namespace Vorn::NativeDialog {

namespace {

using platform::AlertPanelLayout;

void Build(engine::GameObject& root) {
    const AlertPanelLayout::Parts parts = AlertPanelLayout::Build(root, AlertPanelLayout::SortingOrder);
    auto* dialog = root.AddComponent<NativeDialogEditor>();
    dialog->textTitle = parts.title;
    dialog->textMessage = parts.message;
    // Label, button and press handler must use the same slot, or a button would show one choice
    // and run another.
    dialog->textOk = parts.labels[AlertPanelLayout::PositiveSlot];
    dialog->textNo = parts.labels[AlertPanelLayout::NegativeSlot];
    dialog->textNeutral = parts.labels[AlertPanelLayout::NeutralSlot];
    dialog->noButton = parts.buttons[AlertPanelLayout::NegativeSlot]->GetGameObject();
    dialog->neutralButton = parts.buttons[AlertPanelLayout::NeutralSlot]->GetGameObject();
    // The handlers hold a bare pointer, so they rely on the buttons not outliving the dialog
    // component.
    parts.buttons[AlertPanelLayout::PositiveSlot]->onClick.Add([dialog] { dialog->OnOkButtonPressed(); });
    parts.buttons[AlertPanelLayout::NegativeSlot]->onClick.Add([dialog] { dialog->OnNoButtonPressed(); });
    parts.buttons[AlertPanelLayout::NeutralSlot]->onClick.Add([dialog] { dialog->OnNeutralButtonPressed(); });
    // OpenDialog switches this same object on again.
    root.SetActive(false);
}

}  // namespace

engine::Template BuildNativeDialogEditorTemplate() { return {"NativeDialogEditor", &Build}; }

}  // namespace Vorn::NativeDialog
