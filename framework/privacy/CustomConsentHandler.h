#pragma once
// Plug-in base of a custom terms-consent screen, used in place of the native dialog when the
// program holds exactly one implementation.

#include <functional>

#include "engine/reflection/Reflected.h"

namespace Vorn::Privacy::GDPR {

class CustomConsentHandler : public engine::Reflected {
    VORN_CLASS(CustomConsentHandler, engine::Reflected)

public:
    using Callback = std::function<void()>;

    // Shows the screen; `onConsentGiven` when the player accepts, `onRequestViewTerms` when the
    // player asks to read the terms (the screen stays open).
    virtual void HandleConsent(Callback onConsentGiven, Callback onRequestViewTerms) = 0;
};

}  // namespace Vorn::Privacy::GDPR
