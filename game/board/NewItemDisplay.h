#pragma once
// The reveal of a new highest item: it records each item it was asked to show, in order.

#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/Behaviour.h"
#include "game/board/visuals/ColourProfile.h"

namespace engine {
class TypeRegistry;
}
namespace Vorn::Save {
class SaveValueBool;
}

class NewItemDisplay : public engine::Behaviour {
    VORN_CLASS(NewItemDisplay, engine::Behaviour)

public:
    struct ShownItem {
        std::string itemName;
        engine::MeshPtr mesh;
        engine::MaterialPtr material;
        ColourProfile colourProfile;
        engine::Vector3 position, scale;
        engine::Quaternion rotation;
    };

    void ShowNewItem(engine::MeshPtr newMesh, engine::MaterialPtr newMat, engine::Vector3 position,
                     engine::Vector3 scale, engine::Quaternion rot, const std::string& itemName,
                     const ColourProfile& colourProfile);

    const std::vector<ShownItem>& Shown() const { return shown; }

    // Filled by the save registry (the key stands in NewItemDisplay.cpp); the feedback offer of
    // the reveal sets it.
    static void RegisterType(engine::TypeRegistry& registry);
    Vorn::Save::SaveValueBool* saveHasPestered = nullptr;

private:
    std::vector<ShownItem> shown;
};
