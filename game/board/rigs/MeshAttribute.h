#pragma once
// A character part that swaps the mesh of one mesh filter.

#include <vector>

#include "engine/render/MeshFilter.h"
#include "engine/scene/WeakRef.h"
#include "game/board/rigs/AttributeSwitch.h"

struct MeshAttribute : AttributeSwitch {
    std::vector<engine::MeshPtr> meshes;
    engine::WeakRef<engine::MeshFilter> filter;

    // Puts the current option's mesh (none for the empty option) on the filter.
    void Apply() const;
    void Next() {
        Step(meshes.size());
        Apply();
    }
};
