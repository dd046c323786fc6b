#pragma once
// Hook for Android-only signals. Nothing raises the back-button event yet; it is here so that
// scenes and modules can already subscribe to it.

#include "engine/core/Event.h"

namespace Vorn::Android {

class AndroidEvents {
public:
    AndroidEvents() = delete;

    static engine::Event<>& BackButtonPressedAction();

    // Load initialiser: nothing to wire.
    static void Initialize() {}
};

}  // namespace Vorn::Android
