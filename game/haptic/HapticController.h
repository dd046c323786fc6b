#pragma once
// The game's side of haptics: the board's vibration intensities as haptic kinds.

#include "framework/haptic/HapticType.h"
#include "game/haptic/VibrationIntensity.h"

class HapticController {
public:
    HapticController() = delete;

    static bool VibrateEnabled();
    static Vorn::Haptic::HapticType GetHapticType(VibrationIntensity intensity);
    // Plays the intensity's kind when haptics are on.
    static void Vibrate(VibrationIntensity intensity);
};
