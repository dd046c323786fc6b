#include "engine/render/RenderTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace engine {

void RegisterRenderTypes(TypeRegistry& registry) {
    registry.Class<Camera>("Engine.Camera");
    registry.Class<Renderer>("Engine.Renderer");
    registry.Class<MeshRenderer>("Engine.MeshRenderer");
    registry.Class<MeshFilter>("Engine.MeshFilter");
    registry.Class<ParticleSystem>("Engine.ParticleSystem");
}

}  // namespace engine
