#pragma once
// How a tile shows its item: the mesh fitted into the tile by item type, the profile's paint on
// the renderer, the item material the board chooses, and the ghost of the forge's next item
// while the tile is empty. It works on the parts the tile's scene gives it at each call.

#include <optional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshFilter.h"
#include "game/board/visuals/ColourProfile.h"
#include "game/board/visuals/ItemFitting.h"
#include "game/board/visuals/ItemType.h"

namespace engine {
class Image;
class MeshRenderer;
class Transform;
}  // namespace engine

class TileBoard;

// The scene parts of a tile that show its item; any of them may be missing.
struct TileParts {
    engine::MeshFilter* meshFilter = nullptr;
    engine::MeshRenderer* renderer = nullptr;
    engine::Transform* target = nullptr;   // the item inside the tile, turned per item type
    engine::Transform* mainObj = nullptr;  // moves, scales and turns
    engine::Image* backgroundSprite = nullptr;
};

class TileView {
public:
    // ---- Rules
    // `points` as ItemFitting takes them; helmets, hats and circlets show at one size whatever
    // their mesh measures.
    static ItemFit FitItem(const std::vector<engine::Vector3>& points, ItemType type);
    static engine::MaterialPropertyBlock Paint(const ColourProfile& profile);
    // The tile's background takes the item's main colour and keeps its own alpha.
    static engine::Color BackgroundColour(const ColourProfile& profile, engine::Color current);

    // ---- On the parts
    static void UseProfile(engine::MeshRenderer* renderer, const ColourProfile& profile);
    // The old material is each renderer's own copy; the new one is shared.
    static void UseItemMaterial(engine::MeshRenderer* renderer, const TileBoard* board);
    // Shows the mesh and fits it into the tile, leaving the tile's own scale to the caller;
    // false when the tile has no item or main transform to fit.
    bool Show(const TileParts& parts, const engine::MeshPtr& mesh, const ColourProfile& profile, const TileBoard* board,
              int level);
    // The board's material with the item's paint.
    void Repaint(engine::MeshRenderer* renderer, const TileBoard* board) const;
    // The ghost of the forge's next item at its fitted size; the level shown, if any.
    std::optional<int> ShowGhost(const TileParts& parts, const TileBoard& board);

    const ColourProfile& Profile() const { return profile; }
    float FittedScale() const { return fittedScale; }
    engine::Vector3 TargetScale() const { return engine::Vector3(1, 1, 1) * fittedScale; }

private:
    ItemFit Measure(const TileParts& parts, const engine::MeshPtr& mesh, ItemType type, engine::Vector3 euler) const;

    ColourProfile profile;
    float fittedScale = 1.25f;
};
