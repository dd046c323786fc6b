/*
 * Rejects NaN and infinities before clamping, so a bad amount leaves the previous fill in place.
 */
#include "engine/ui/Image.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace engine {

void Image::SetFillAmount(float amount) {
    if (!std::isfinite(amount)) {
        Log::Warning("Image " + Name() + ": fill amount " + std::to_string(amount) + " ignored");
        return;
    }
    fillAmount = Mathf::Clamp01(amount);
}

}  // namespace engine
