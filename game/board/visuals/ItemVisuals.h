#pragma once
// Turns an item level of a ladder into its mesh, its colour profile and its turn on the tile.
// The board controller owns one, built from the tuning data, and forwards its lookups here.

#include <map>
#include <span>

#include "engine/math/Vector3.h"
#include "game/board/visuals/ColourProfile.h"
#include "game/board/visuals/ItemColourWrapper.h"
#include "game/board/visuals/ItemData.h"
#include "game/board/visuals/ItemMeshes.h"
#include "game/board/visuals/SecondaryColourWrapper.h"

class ItemVisuals {
public:
    using Ladder = std::span<const ItemData>;

    ItemVisuals() = default;
    // The first entry of a key wins; the tuning validator refuses repeated keys.
    ItemVisuals(const std::vector<ItemMeshes>& allItemMeshes, const std::vector<ItemColourWrapper>& colourWrappers,
                const std::vector<SecondaryColourWrapper>& secondaryWrappers);

    // False, with "Failed to get data for index: N" logged, a null mesh and the all-zero
    // profile, for a level outside the ladder or one whose type has no mesh.
    bool GetData(Ladder ladder, int itemIndex, ColourProfile& colour, engine::MeshPtr& mesh) const;
    // A colour without paint contributes zeros, with a log line.
    ColourProfile GetColourProfile(ItemColour mainColour, SecondaryColour bandingColour) const;
    ColourProfile GetColourProfile(const ItemData& itemData) const;
    // The all-zero profile past the ladder.
    ColourProfile GetProfileAtIndex(Ladder ladder, int index) const;
    // Euler angles in degrees; a level outside the ladder is logged and turned as a weapon.
    engine::Vector3 GetRotation(Ladder ladder, int index) const;

    engine::Vector3 weaponRotation{-45, 90, -90};
    engine::Vector3 hatRotation{0, 180, 0};
    engine::Vector3 shieldRotation{-90, 0, 0};

private:
    std::map<ItemType, ItemMeshes> meshDictionary;
    std::map<ItemColour, ItemColourWrapper> colourDictionary;
    std::map<SecondaryColour, SecondaryColourWrapper> secondaryDictionary;
};
