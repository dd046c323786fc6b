#pragma once
// The native dialog service: the platform's own modal alert with a title, a message and up to
// three buttons (positive, negative, neutral), each with an optional action. The drawing is done
// by the DialogAdapter chosen at load, the first valid on the running platform; where none is
// valid the dialog is only written to the log. A dialog is fire and forget: the only way back is
// a button's action, and two dialogs show two alerts.

#include <functional>
#include <string>

namespace Vorn::NativeDialog {

class DialogAdapter;

class Dialog {
public:
    Dialog() = delete;

    using Action = std::function<void()>;

    // Load initialiser: creates the adapters and keeps the first valid on this platform.
    static void Initialize();
    // Null when no adapter is valid here.
    static NativeDialog::DialogAdapter* DialogAdapter();

    // Any thread. Shows the dialog at the next frame on the main thread, with the focus change
    // it causes marked as the program's own ("native_dialog_" + title). Empty negative or
    // neutral labels give no such button; the positive button is always shown.
    static void OpenDialog(const std::string& title, const std::string& message, const std::string& positive = "OK",
                           Action positiveAction = {}, const std::string& negative = {}, Action negativeAction = {},
                           const std::string& neutral = {}, Action neutralAction = {});

    // "Oops!" with one "OK": the message that online features show when a request failed,
    // with "(Error <code>)" on a second line when there is a code.
    static void DisplayGenericSomethingWentWrongCheckInternetDialog(const std::string& errorCode = "");
};

}  // namespace Vorn::NativeDialog
