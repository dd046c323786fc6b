#pragma once
// Something drawn in the scene with materials. Its world bounds are the box around its local
// bounds carried through the transform. GetMaterial gives the renderer a copy of its shared
// material the first time, as phones' engines do, so changes stay on this renderer.
// A renderer takes the pointer while raycastTarget is set: clear it on what should not catch
// the pointer, such as an item that follows the pointer while it is dragged.

#include <vector>

#include "engine/math/Bounds.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class Renderer : public Behaviour {
    VORN_CLASS(Renderer, Behaviour)

public:
    bool raycastTarget = true;

    // The first material slot; nullptr when there is none.
    MaterialPtr SharedMaterial() const;
    void SetSharedMaterial(MaterialPtr material);
    const std::vector<MaterialPtr>& SharedMaterials() const { return materials; }
    void SetSharedMaterials(std::vector<MaterialPtr> newMaterials);
    // This renderer's own copy of the first material (made on first use); nullptr without one.
    MaterialPtr GetMaterial();
    // Own copies of every slot.
    std::vector<MaterialPtr> GetMaterials();
    // Sets the first slot to this material as the renderer's own.
    void SetMaterial(MaterialPtr material);

    void SetPropertyBlock(const MaterialPropertyBlock& block) { propertyBlock = block; }
    const MaterialPropertyBlock& GetPropertyBlock() const { return propertyBlock; }

    Bounds WorldBounds() const;
    // In the object's own space; empty at the origin for the base.
    virtual Bounds LocalBounds() const { return {}; }

private:
    MaterialPtr OwnCopy(std::size_t slot);

    std::vector<MaterialPtr> materials;
    std::vector<bool> owned;
    MaterialPropertyBlock propertyBlock;
};

}  // namespace engine
