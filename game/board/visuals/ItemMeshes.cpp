/*
 * Clamps a mesh index to the list: with three meshes, 7 gives the third.
 */
#include "game/board/visuals/ItemMeshes.h"

#include <algorithm>

engine::MeshPtr ItemMeshes::GetMesh(int index) const {
    if (meshes.empty() || index < 0) return nullptr;
    return meshes[std::min(static_cast<std::size_t>(index), meshes.size() - 1)];
}
