/*
 * Gives every sprite the same flat box, one unit square.
 */
#include "engine/render/SpriteRenderer.h"

namespace engine {

Bounds SpriteRenderer::LocalBounds() const { return Bounds(Vector3(), Vector3(1, 1, 0)); }

}  // namespace engine
