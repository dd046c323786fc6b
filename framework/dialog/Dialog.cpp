#include "framework/dialog/Dialog.h"

#include "engine/core/Log.h"

namespace Vorn::NativeDialog {

void Dialog::OpenDialog(const std::string& title, const std::string& message, const std::string& positive,
                        Action /*positiveAction*/, const std::string& negative, Action /*negativeAction*/,
                        const std::string& neutral, Action /*neutralAction*/) {
    std::string buttons = "[" + positive + "]";
    if (!negative.empty()) buttons += " [" + negative + "]";
    if (!neutral.empty()) buttons += " [" + neutral + "]";
    engine::Log::Info("Dialog \"" + title + "\": " + message + " " + buttons);
}

}  // namespace Vorn::NativeDialog
