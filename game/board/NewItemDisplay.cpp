#include "game/board/NewItemDisplay.h"

#include "engine/reflection/TypeRegistry.h"
#include "game/save/StoredKeys.h"

namespace {

constexpr StoredKey<NewItemDisplay> NewItemDisplayKeys[] = {
    {"saveHasPestered", &NewItemDisplay::saveHasPestered, "NewItemDisplayHasPesteredReview"},
};

}  // namespace

void NewItemDisplay::RegisterType(engine::TypeRegistry& registry) {
    RegisterStoredKeys(registry.Class<NewItemDisplay>("NewItemDisplay"), NewItemDisplayKeys);
}

void NewItemDisplay::ShowNewItem(engine::MeshPtr newMesh, engine::MaterialPtr newMat, engine::Vector3 position,
                                 engine::Vector3 scale, engine::Quaternion rot, const std::string& itemName,
                                 const ColourProfile& colourProfile) {
    shown.push_back({itemName, std::move(newMesh), std::move(newMat), colourProfile, position, scale, rot});
}
