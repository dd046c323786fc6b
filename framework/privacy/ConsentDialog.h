#pragma once
// The native terms-consent dialog: "Welcome", with an "Accept" (positive) and a "View Terms"
// (negative) button and no third one. Front ends and tests recognise it by its title.

#include <functional>
#include <string>

#include "framework/dialog/Dialog.h"

namespace Vorn::Privacy::GDPR {

class ConsentDialog {
public:
    ConsentDialog() = delete;

    using Action = NativeDialog::Dialog::Action;
    // Dialog::OpenDialog's parameters: title, message, then label and action of the positive,
    // negative and neutral buttons.
    using Opener = std::function<void(const std::string&, const std::string&, const std::string&, Action,
                                      const std::string&, Action, const std::string&, Action)>;

    static constexpr const char* Title = "Welcome";
    static constexpr const char* Message = "Before starting please accept our terms of service";
    static constexpr const char* AcceptLabel = "Accept";
    static constexpr const char* ViewTermsLabel = "View Terms";

    static void Open(Action onAccept, Action onViewTerms);
    // Shows the dialog through `opener` instead of the native dialog service, so that a test
    // presses the buttons itself; an empty opener restores the service.
    static void SetOpener(Opener opener);
};

}  // namespace Vorn::Privacy::GDPR
