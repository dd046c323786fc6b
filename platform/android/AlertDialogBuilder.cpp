/*
 * Collects an alert's contents through chained setters and turns them into a dialog. The three
 * button setters differ only in the id they pass on to one shared step, which keeps a single
 * button per id. Nothing is shown here; the caller shows the created dialog.
 */
#include "platform/android/AlertDialogBuilder.h"

#include <algorithm>
#include <utility>

namespace platform::android {

AlertDialogBuilder::AlertDialogBuilder(std::shared_ptr<Activity> context) : context(std::move(context)) {}

AlertDialogBuilder& AlertDialogBuilder::SetCancelable(bool cancelable) {
    contents.cancelable = cancelable;
    return *this;
}

AlertDialogBuilder& AlertDialogBuilder::SetTitle(std::string title) {
    contents.title = std::move(title);
    return *this;
}

AlertDialogBuilder& AlertDialogBuilder::SetMessage(std::string message) {
    contents.message = std::move(message);
    return *this;
}

AlertDialogBuilder& AlertDialogBuilder::SetPositiveButton(std::string label, Listener listener) {
    return SetButton(DialogInterface::ButtonPositive, std::move(label), std::move(listener));
}

AlertDialogBuilder& AlertDialogBuilder::SetNegativeButton(std::string label, Listener listener) {
    return SetButton(DialogInterface::ButtonNegative, std::move(label), std::move(listener));
}

AlertDialogBuilder& AlertDialogBuilder::SetNeutralButton(std::string label, Listener listener) {
    return SetButton(DialogInterface::ButtonNeutral, std::move(label), std::move(listener));
}

AlertDialogBuilder& AlertDialogBuilder::SetButton(int which, std::string label, Listener listener) {
    auto& buttons = contents.buttons;
    // Setting a button again replaces it and moves it to the end: positive, negative, then
    // positive again leaves negative first and the new positive second.
    buttons.erase(std::remove_if(buttons.begin(), buttons.end(),
                                 [which](const AlertDialog::Button& button) { return button.which == which; }),
                  buttons.end());
    buttons.push_back({which, std::move(label), std::move(listener)});
    return *this;
}

std::shared_ptr<AlertDialog> AlertDialogBuilder::Create() const {
    // The dialog gets a copy of the contents, so later setter calls do not change it and the
    // builder can create more. Those dialogs share the same listener objects.
    return std::make_shared<AlertDialog>(context, contents);
}

}  // namespace platform::android
