/*
 * Resolves ladder levels against three lookup tables built once from the tuning lists. An item's
 * type and mesh index lead to its mesh, and its two colours lead to paints that are merged into
 * one profile. The ladder is passed in on each call and not kept, so one object serves every shop.
 */
#include "game/board/visuals/ItemVisuals.h"

#include <string>

#include "engine/core/Log.h"
#include "game/core/EnumNames.h"

namespace {

bool InLadder(ItemVisuals::Ladder ladder, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < ladder.size();
}

// Indexes a list by the member that `key` points to. The entries are copied, so the source lists
// may go away afterwards, and emplace ignores a later entry with a key already present.
template <class Key, class Value>
std::map<Key, Value> ByKey(const std::vector<Value>& entries, Key Value::*key) {
    std::map<Key, Value> byKey;
    for (const Value& entry : entries) byKey.emplace(entry.*key, entry);
    return byKey;
}

}  // namespace

ItemVisuals::ItemVisuals(const std::vector<ItemMeshes>& allItemMeshes,
                         const std::vector<ItemColourWrapper>& colourWrappers,
                         const std::vector<SecondaryColourWrapper>& secondaryWrappers)
    : meshDictionary(ByKey(allItemMeshes, &ItemMeshes::itemType)),
      colourDictionary(ByKey(colourWrappers, &ItemColourWrapper::colourID)),
      secondaryDictionary(ByKey(secondaryWrappers, &SecondaryColourWrapper::colourID)) {}

bool ItemVisuals::GetData(Ladder ladder, int itemIndex, ColourProfile& colour, engine::MeshPtr& mesh) const {
    // Both outputs are cleared first, so a failed call cannot leave the previous item's mesh or
    // colours with the caller.
    mesh = nullptr;
    colour = {};
    if (InLadder(ladder, itemIndex)) {
        const ItemData& item = ladder[static_cast<std::size_t>(itemIndex)];
        auto meshes = meshDictionary.find(item.itemType);
        if (meshes != meshDictionary.end()) mesh = meshes->second.GetMesh(item.meshIndex);
        // The mesh is null when the type has no entry, its list is empty or the index is negative;
        // all three end in the error below.
        if (mesh) {
            colour = GetColourProfile(item);
            return true;
        }
    }
    engine::Log::Error("Failed to get data for index: " + std::to_string(itemIndex));
    return false;
}

ColourProfile ItemVisuals::GetColourProfile(ItemColour mainColour, SecondaryColour bandingColour) const {
    ColourProfile profile;
    // The two paints are looked up independently, so a missing main colour still leaves the
    // banding filled in, and the other way round.
    if (auto main = colourDictionary.find(mainColour); main != colourDictionary.end()) {
        profile.mainColour = main->second.mainColour;
        profile.detailColour = main->second.detailColour;
        profile.glowColour = main->second.glowColour;
        profile.mainValue = main->second.mainValue;
    } else {
        engine::Log::Error("No paint for item colour " + std::string(EnumName(ItemColourNames, mainColour)));
    }
    if (auto banding = secondaryDictionary.find(bandingColour); banding != secondaryDictionary.end()) {
        profile.bandingColour = banding->second.colour;
        profile.bandingValue = banding->second.bandingValue;
    } else {
        engine::Log::Error("No paint for banding colour " + std::string(EnumName(SecondaryColourNames, bandingColour)));
    }
    return profile;
}

ColourProfile ItemVisuals::GetColourProfile(const ItemData& itemData) const {
    return GetColourProfile(itemData.mainColour, itemData.bandingColour);
}

// Unlike GetData and GetRotation, this logs nothing for a level outside the ladder.
ColourProfile ItemVisuals::GetProfileAtIndex(Ladder ladder, int index) const {
    return InLadder(ladder, index) ? GetColourProfile(ladder[static_cast<std::size_t>(index)]) : ColourProfile{};
}

engine::Vector3 ItemVisuals::GetRotation(Ladder ladder, int index) const {
    if (!InLadder(ladder, index)) {
        engine::Log::Error("Failed to get rotation for index: " + std::to_string(index));
        return weaponRotation;
    }
    switch (ladder[static_cast<std::size_t>(index)].itemType) {
        case ItemType::Helmet:
        case ItemType::Circlet:
        case ItemType::Hat:
            return hatRotation;
        case ItemType::Shield:
            return shieldRotation;
        // The remaining types are turned as weapons, and so is any type added without a case of
        // its own.
        default:
            return weaponRotation;
    }
}
