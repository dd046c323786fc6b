/*
 * Keeps a renderer's material slots beside a parallel list of flags that say which slots hold its
 * own material. The shared setters clear the flags; GetMaterial and GetMaterials go through
 * OwnCopy, which copies a shared material once and returns that copy from then on. Both lists must
 * keep the same length, since OwnCopy indexes them with one slot number.
 */
#include "engine/render/Renderer.h"

#include <array>

#include "engine/scene/Transform.h"

namespace engine {

MaterialPtr Renderer::SharedMaterial() const { return materials.empty() ? nullptr : materials.front(); }

void Renderer::SetSharedMaterial(MaterialPtr material) {
    if (materials.empty()) {
        materials.push_back(std::move(material));
        owned.push_back(false);
        return;
    }
    materials.front() = std::move(material);
    owned.front() = false;
}

void Renderer::SetSharedMaterials(std::vector<MaterialPtr> newMaterials) {
    materials = std::move(newMaterials);
    owned.assign(materials.size(), false);
}

MaterialPtr Renderer::OwnCopy(std::size_t slot) {
    if (!materials[slot]) return nullptr;
    if (!owned[slot]) {
        auto copy = std::make_shared<Material>(*materials[slot]);
        copy->name += " (Instance)";
        materials[slot] = std::move(copy);
        owned[slot] = true;
    }
    return materials[slot];
}

MaterialPtr Renderer::GetMaterial() { return materials.empty() ? nullptr : OwnCopy(0); }

std::vector<MaterialPtr> Renderer::GetMaterials() {
    std::vector<MaterialPtr> own;
    for (std::size_t i = 0; i < materials.size(); ++i) own.push_back(OwnCopy(i));
    return own;
}

void Renderer::SetMaterial(MaterialPtr material) {
    SetSharedMaterial(std::move(material));
    // The call above has made sure that slot 0 exists in both lists. Raising the flag makes
    // GetMaterial return this very object instead of a copy.
    owned.front() = true;
}

Bounds Renderer::WorldBounds() const {
    const Bounds local = LocalBounds();
    const Transform* transform = GetTransform();
    const Vector3 min = local.Min();
    const Vector3 max = local.Max();
    Bounds world;
    bool first = true;
    for (int corner = 0; corner < 8; ++corner) {
        // Bits 0, 1 and 2 of corner choose max or min for x, y and z: corner 5 (binary 101) is max
        // x, min y, max z. All eight are needed, since under a rotation any of them can be the
        // outermost.
        const Vector3 p{corner & 1 ? max.x : min.x, corner & 2 ? max.y : min.y, corner & 4 ? max.z : min.z};
        const Vector3 w = transform->TransformPoint(p);
        if (first) world.SetMinMax(w, w);
        world.Encapsulate(w);
        first = false;
    }
    return world;
}

}  // namespace engine
