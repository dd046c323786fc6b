#pragma once
// Tells focus changes that the program caused (an advert, a native dialog, a permission
// prompt) from those the player made. The program calls SetAppFocusTriggerInfo just before it
// sends the player away; a focus loss within MethodSetExpireTime seconds of that carries the
// trigger, and so does the return that follows, however long the absence.

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "framework/general/AppFocusMethodInfo.h"

namespace Vorn::General {

class AppFocusMethodBroadcaster {
public:
    AppFocusMethodBroadcaster() = delete;

    using MethodInfo = std::shared_ptr<const AppFocusMethodInfo>;

    static constexpr float MethodSetExpireTime = 1.0f;

    static void SetAppFocusTriggerInfo(const std::string& triggerDescription);
    // Null when the last change was the player's own.
    static MethodInfo LastMethodSet();
    // Scaled game time of the last SetAppFocusTriggerInfo.
    static float LastMethodSetTime();

    // Every focus change, with the trigger or null.
    static engine::Event<bool, MethodInfo>& OnAppFocusAction();
    // Focus changes without a trigger, raised before OnAppFocusAction.
    static engine::Event<bool>& OnUserRequestedAppFocusAction();

    // Load initialiser: follows the focus from the first valid scene on.
    static void Initialize();
};

}  // namespace Vorn::General
