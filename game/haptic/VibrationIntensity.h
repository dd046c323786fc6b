#pragma once
// How strongly the board asks to vibrate; HapticController maps it to a haptic kind.

enum class VibrationIntensity { Low = 0, Medium = 1, High = 2, Highlight = 3 };
