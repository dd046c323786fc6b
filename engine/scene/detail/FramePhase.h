#pragma once
// The phases of a frame that visit behaviours, in frame order (see FrameLoop.h).

#include <cstddef>

namespace engine::detail {

enum class FramePhase { Start, Update, Routines, LateUpdate };
inline constexpr std::size_t FramePhaseCount = 4;

}  // namespace engine::detail
