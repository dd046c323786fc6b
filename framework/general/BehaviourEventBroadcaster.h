#pragma once
// Stand-in for the per-frame broadcaster: only the accessors the time helpers subscribe to.
// The real component replaces this file and keeps these names.

#include "engine/core/Event.h"

namespace Vorn::General {

class BehaviourEventBroadcaster {
public:
    // Raised every frame once the broadcaster exists (from the first valid scene on).
    static engine::Event<>& UpdateAction();
    // Raised every frame after all per-frame work.
    static engine::Event<>& LateFrameAction();
    static bool IsQuitting();
};

}  // namespace Vorn::General
