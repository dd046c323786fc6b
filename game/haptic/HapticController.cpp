/*
 * Translates the board's intensities into haptic kinds and plays them only while the haptic
 * manager reports haptics on.
 */
#include "game/haptic/HapticController.h"

#include "framework/haptic/HapticManager.h"

using Vorn::Haptic::HapticManager;
using Vorn::Haptic::HapticType;

bool HapticController::VibrateEnabled() { return HapticManager::HapticEnabled(); }

// The names do not line up: Medium gives Light and High gives Medium. A value outside the
// enumeration ends at Soft.
HapticType HapticController::GetHapticType(VibrationIntensity intensity) {
    switch (intensity) {
        case VibrationIntensity::Low:
            return HapticType::Soft;
        case VibrationIntensity::Medium:
            return HapticType::Light;
        case VibrationIntensity::High:
            return HapticType::Medium;
        case VibrationIntensity::Highlight:
            return HapticType::Selection;
    }
    return HapticType::Soft;
}

void HapticController::Vibrate(VibrationIntensity intensity) {
    if (VibrateEnabled()) HapticManager::Haptic(GetHapticType(intensity));
}
