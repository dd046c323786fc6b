#pragma once
// The native dialog service: a title, a message and up to three buttons, each with an optional
// action. Until the platform adapters exist the dialog is written to the log.

#include <functional>
#include <string>

namespace Vorn::NativeDialog {

class Dialog {
public:
    Dialog() = delete;

    using Action = std::function<void()>;

    // Empty negative or neutral labels give no such button; the positive button is always shown.
    static void OpenDialog(const std::string& title, const std::string& message, const std::string& positive = "OK",
                           Action positiveAction = {}, const std::string& negative = {}, Action negativeAction = {},
                           const std::string& neutral = {}, Action neutralAction = {});
};

}  // namespace Vorn::NativeDialog
