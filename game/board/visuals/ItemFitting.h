#pragma once
// Fitting an item mesh into its tile: the offset that puts the mesh's centre on the tile's
// centre and the scale at which its larger extent fills the tile.

#include <vector>

#include "engine/math/Vector3.h"

struct ItemFit {
    engine::Vector3 offset;  // the tile-local position of the item
    float scale = 1;
};

class ItemFitting {
public:
    ItemFitting() = delete;

    // `points` are the mesh's vertices in world space relative to the item's world position;
    // `typeFactor` scales the fit per item type. A mesh without extent keeps scale 1 x factor.
    static ItemFit Fit(const std::vector<engine::Vector3>& points, float typeFactor);
};
