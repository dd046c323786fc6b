/*
 * Fills one reusable panel with a dialog's texts and actions. OpenDialog stores the actions, sets
 * the labels and activates the object; each button handler passes its stored action to Press.
 * Close only deactivates the object, so the stored actions stay until they are replaced or
 * cleared.
 */
#include "framework/dialog/NativeDialogEditor.h"

#include <utility>

#include "engine/ui/Text.h"

namespace Vorn::NativeDialog {

namespace {

void SetLabel(engine::Text* label, const std::string& text) {
    if (label) label->text = text;
}

// Sets the state both ways, since the panel is reused: a button hidden by one dialog must come
// back when the next gives it a label.
void ShowWhenLabelled(engine::GameObject* button, const std::string& label) {
    if (button) button->SetActive(!label.empty());
}

}  // namespace

void NativeDialogEditor::OpenDialog(const std::string& title, const std::string& message, const std::string& positive,
                                    Action positiveAction, const std::string& negative, Action negativeAction,
                                    const std::string& neutral, Action neutralAction) {
    okActionCached = std::move(positiveAction);
    noActionCached = std::move(negativeAction);
    neutralActionCached = std::move(neutralAction);
    SetLabel(textTitle, title);
    SetLabel(textMessage, message);
    SetLabel(textOk, positive);
    SetLabel(textNo, negative);
    SetLabel(textNeutral, neutral);
    GetGameObject()->SetActive(true);
    ShowWhenLabelled(noButton, negative);
    ShowWhenLabelled(neutralButton, neutral);
}

void NativeDialogEditor::OnOkButtonPressed() { Press(okActionCached); }
void NativeDialogEditor::OnNoButtonPressed() { Press(noActionCached); }
void NativeDialogEditor::OnNeutralButtonPressed() { Press(neutralActionCached); }

void NativeDialogEditor::Close() { GetGameObject()->SetActive(false); }

void NativeDialogEditor::OnOpen() {
    okActionCached = nullptr;
    noActionCached = nullptr;
    neutralActionCached = nullptr;
}

void NativeDialogEditor::Press(const Action& cached) {
    // A copy, because cached refers to a member that OpenDialog overwrites if the action opens
    // another dialog while it is still running.
    Action action = cached;
    // Closing after the action instead would hide a dialog that the action had just opened.
    Close();
    if (action) action();
}

}  // namespace Vorn::NativeDialog
