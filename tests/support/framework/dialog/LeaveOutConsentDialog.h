#pragma once
// A fresh install asks for the terms consent with a native dialog at the first valid scene;
// tests of other dialogs leave it out so that theirs are the only ones shown.

#include "framework/privacy/ConsentDialog.h"

namespace testing_support {

inline void LeaveOutConsentDialog() {
    Vorn::Privacy::GDPR::ConsentDialog::SetOpener([](const std::string&, const std::string&, const std::string&,
                                                     Vorn::Privacy::GDPR::ConsentDialog::Action, const std::string&,
                                                     Vorn::Privacy::GDPR::ConsentDialog::Action, const std::string&,
                                                     Vorn::Privacy::GDPR::ConsentDialog::Action) {});
}

}  // namespace testing_support
