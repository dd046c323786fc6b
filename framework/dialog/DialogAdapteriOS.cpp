/*
 * Turns one dialog request into a native alert and shows it, on the iPhone platform only. The
 * positive button is added first and unconditionally, then the negative and neutral ones if they
 * have labels.
 */
#include "framework/dialog/DialogAdapteriOS.h"

#include <utility>

#include "engine/platform/RuntimePlatform.h"
#include "platform/ios/NativeAlert.h"

namespace Vorn::NativeDialog {

bool DialogAdapteriOS::ValidOnCurrentPlatform() const {
    return engine::Platform::Current() == engine::RuntimePlatform::IPhonePlayer;
}

void DialogAdapteriOS::Display(const std::string& title, const std::string& message, const std::string& positive,
                               Action positiveAction, const std::string& negative, Action negativeAction,
                               const std::string& neutral, Action neutralAction) {
    platform::ios::NativeAlert alert(title, message);
    alert.AddButton(positive, std::move(positiveAction));
    // An action passed with an empty label is dropped, since no button could run it.
    if (!negative.empty()) alert.AddButton(negative, std::move(negativeAction));
    if (!neutral.empty()) alert.AddButton(neutral, std::move(neutralAction));
    alert.Show();
}

}  // namespace Vorn::NativeDialog
