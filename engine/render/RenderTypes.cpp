/*
 * Adds the render classes to the type registry, each under a name with the Engine prefix.
 */
#include "engine/render/RenderTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OutlineEffect.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

// The names are string literals separate from the C++ class names, so renaming a class leaves its
// registered name as it was. A new render class needs its own line here.
void RegisterRenderTypes(TypeRegistry& registry) {
    registry.Class<Camera>("Engine.Camera");
    registry.Class<Renderer>("Engine.Renderer");
    registry.Class<MeshRenderer>("Engine.MeshRenderer");
    registry.Class<MeshFilter>("Engine.MeshFilter");
    registry.Class<ParticleSystem>("Engine.ParticleSystem");
    registry.Class<SpriteRenderer>("Engine.SpriteRenderer");
    registry.Class<Light>("Engine.Light");
    registry.Class<OutlineEffect>("Engine.OutlineEffect");
}

}  // namespace engine
