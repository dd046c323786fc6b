#pragma once
// The outline drawn around highlighted items. The drawing belongs to the front end; the effect
// here is its switch: it outlines while enabled.

#include "engine/scene/Behaviour.h"

namespace engine {

class OutlineEffect final : public Behaviour {
    VORN_CLASS(OutlineEffect, Behaviour)
};

}  // namespace engine
