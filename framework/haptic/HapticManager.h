#pragma once
// The one entry point for haptic feedback. No vibration adapter is wired yet: the player's
// on/off setting is kept (on for a new player) and the latest kinds played are recorded in order.
// Callers test HapticEnabled before playing.

#include <vector>

#include "framework/haptic/HapticType.h"

namespace Vorn::Haptic {

class HapticManager {
public:
    HapticManager() = delete;

    static bool HapticEnabled();
    static void SetHapticEnabled(bool enable);
    static void Haptic(HapticType hapticType);
    static const std::vector<HapticType>& Played();
};

}  // namespace Vorn::Haptic
