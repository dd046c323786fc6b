#pragma once
// A native alert of the iPhone's alert facility; the actions are handed to it as they are.

#include "framework/dialog/DialogAdapter.h"

namespace Vorn::NativeDialog {

class DialogAdapteriOS final : public DialogAdapter {
    VORN_CLASS(DialogAdapteriOS, DialogAdapter)

public:
    bool ValidOnCurrentPlatform() const override;
    void Display(const std::string& title, const std::string& message, const std::string& positive,
                 Action positiveAction, const std::string& negative, Action negativeAction, const std::string& neutral,
                 Action neutralAction) override;
};

}  // namespace Vorn::NativeDialog
