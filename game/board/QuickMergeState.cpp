/*
 * Decides what a tap does from the cooldown, the gems and the prompt, and gives each wave its
 * speed and vibration.
 */
#include "game/board/QuickMergeState.h"

#include <algorithm>
#include <array>

namespace {

// By wave number - 1, the last one for every later wave.
constexpr std::array<VibrationIntensity, 6> WaveHaptics{VibrationIntensity::Highlight, VibrationIntensity::Low,
                                                        VibrationIntensity::Low,       VibrationIntensity::Medium,
                                                        VibrationIntensity::Medium,    VibrationIntensity::High};

}  // namespace

QuickMergeState::Tap QuickMergeState::OnTap(double gems) {
    if (!canQuickMerge) return Tap::Cooling;
    if (gems < Cost) return Tap::TooFewGems;
    // The prompt does not start here: StartPrompt must be called before another tap can confirm.
    if (!waiting) return Tap::Prompt;
    waiting = false;
    return Tap::Confirmed;
}

// Wave 1 flies at 4.5, wave 2 at 6.
float QuickMergeState::WaveSpeed(int wave) { return static_cast<float>(wave) * 1.5f + 3; }

VibrationIntensity QuickMergeState::WaveHaptic(int wave) {
    return WaveHaptics[static_cast<std::size_t>(std::clamp(wave - 1, 0, 5))];
}
