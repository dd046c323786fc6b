#pragma once
// The meshes of one item type; an item's mesh index picks one.

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/render/MeshFilter.h"
#include "game/board/visuals/ItemType.h"

struct ItemMeshes {
    ItemType itemType = ItemType::Dagger;
    std::vector<engine::MeshPtr> meshes;
    engine::Vector3 targetScale{1, 1, 1};

    // Null without meshes or for a negative index; the last mesh for an index past the end.
    engine::MeshPtr GetMesh(int index) const;
    engine::Vector3 GetMeshScale() const { return targetScale; }
};
