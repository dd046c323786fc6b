#pragma once
// The haptic kinds, passed unchanged to the vibration package.

namespace Vorn::Haptic {

enum class HapticType {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    Light = 4,
    Medium = 5,
    Heavy = 6,
    Rigid = 7,
    Soft = 8
};

}  // namespace Vorn::Haptic
