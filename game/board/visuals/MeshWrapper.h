#pragma once
// A mesh with the offset it was placed at, once that offset has been worked out.

#include "engine/math/Vector3.h"
#include "engine/render/MeshFilter.h"

struct MeshWrapper {
    engine::MeshPtr mesh;
    bool isOffsetSetup = false;
    engine::Vector3 offset;
};
