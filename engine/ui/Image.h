#pragma once
// A sprite, tinted, optionally filled only partly (radial timers, bars).

#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

class Image final : public Graphic {
    VORN_CLASS(Image, Graphic)

public:
    std::string spriteName;

    float FillAmount() const { return fillAmount; }
    // Clamped to 0..1; a non-finite amount is logged and ignored.
    void SetFillAmount(float amount);

private:
    float fillAmount = 1.0f;
};

}  // namespace engine
