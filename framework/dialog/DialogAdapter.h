#pragma once
// Base of the plug-ins that draw a native dialog on one platform. Dialog creates one of each
// concrete adapter at load and keeps the first that is valid where the program runs.

#include <functional>
#include <string>

#include "engine/reflection/Reflected.h"

namespace Vorn::NativeDialog {

class DialogAdapter : public engine::Reflected {
    VORN_CLASS(DialogAdapter, engine::Reflected)

public:
    using Action = std::function<void()>;

    virtual bool ValidOnCurrentPlatform() const = 0;
    // Main thread. Empty negative or neutral labels give no such button; the positive button
    // is always there. An empty action lets its button only close the dialog.
    virtual void Display(const std::string& title, const std::string& message, const std::string& positive,
                         Action positiveAction = {}, const std::string& negative = {}, Action negativeAction = {},
                         const std::string& neutral = {}, Action neutralAction = {}) = 0;
};

}  // namespace Vorn::NativeDialog
