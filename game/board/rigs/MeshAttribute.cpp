/*
 * Sets the filter's mesh from the current choice, with null for an index outside the list.
 */
#include "game/board/rigs/MeshAttribute.h"

void MeshAttribute::Apply() const {
    if (!filter) return;
    const int shown = Shown();
    filter->sharedMesh = shown >= 0 && static_cast<std::size_t>(shown) < meshes.size()
                             ? meshes[static_cast<std::size_t>(shown)]
                             : nullptr;
}
