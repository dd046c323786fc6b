/*
 * Fits an item's mesh into a board tile and paints it in the item's colours. Show stores the
 * profile, sets the mesh and background and measures the item; a measured tile is left at scale 1,
 * so the caller applies TargetScale afterwards. Repaint uses the profile of the last Show and
 * therefore has to follow it. The ghost goes through Show as well, but its renderer gets the
 * board's empty material.
 */
#include "game/board/TileView.h"

#include "engine/math/Quaternion.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "game/board/TileBoard.h"

namespace {

// The factor handed to ItemFitting for each type; types not listed, swords among them, take 1.2.
float TypeFactor(ItemType type) {
    switch (type) {
        case ItemType::Mace:
        case ItemType::Helmet:
        case ItemType::Shield:
        case ItemType::Circlet:
        case ItemType::Hat:
            return 1.0f;
        case ItemType::Dagger:
        case ItemType::Wand:
            return 0.875f;
        default:
            return 1.2f;
    }
}

std::optional<float> FixedScale(ItemType type) {
    if (type == ItemType::Helmet || type == ItemType::Hat) return 3.875f;
    if (type == ItemType::Circlet) return 4.5f;
    return std::nullopt;
}

}  // namespace

ItemFit TileView::FitItem(const std::vector<engine::Vector3>& points, ItemType type) {
    ItemFit fit = ItemFitting::Fit(points, TypeFactor(type));
    // Only the scale is replaced; the offset still comes from the measured points.
    if (auto fixed = FixedScale(type)) fit.scale = *fixed;
    return fit;
}

engine::MaterialPropertyBlock TileView::Paint(const ColourProfile& profile) {
    engine::MaterialPropertyBlock block;
    block.SetColor("_RedFilter", profile.bandingColour);
    block.SetColor("_GreenFilter", profile.detailColour);
    block.SetColor("_BlueFilter", profile.mainColour);
    block.SetColor("_YellowFilter", profile.glowColour);
    block.SetFloat("_BandingValue", profile.bandingValue);
    block.SetFloat("_MainValue", profile.mainValue);
    return block;
}

engine::Color TileView::BackgroundColour(const ColourProfile& profile, engine::Color current) {
    return {profile.mainColour.r, profile.mainColour.g, profile.mainColour.b, current.a};
}

void TileView::UseProfile(engine::MeshRenderer* renderer, const ColourProfile& profile) {
    if (renderer) renderer->SetPropertyBlock(Paint(profile));
}

void TileView::UseItemMaterial(engine::MeshRenderer* renderer, const TileBoard* board) {
    if (!board || !renderer) return;
    if (board->UseOldMaterial())
        renderer->SetMaterial(board->MasterMaterial());
    else
        renderer->SetSharedMaterial(board->MasterMaterial());
}

bool TileView::Show(const TileParts& parts, const engine::MeshPtr& mesh, const ColourProfile& shown,
                    const TileBoard* board, int level) {
    // Stored before the early return, so Repaint has the new colours even when there is nothing to
    // fit.
    profile = shown;
    if (engine::Image* background = parts.backgroundSprite)
        background->color = BackgroundColour(shown, background->color);
    // Without a board the item counts as a sword and gets no rotation of its own.
    const ItemType type = board ? board->GetItemType(level) : ItemType::Sword;
    if (parts.meshFilter) parts.meshFilter->sharedMesh = mesh;
    if (!parts.mainObj || !parts.target) return false;
    const ItemFit fit = Measure(parts, mesh, type, board ? board->GetRotation(level) : engine::Vector3());
    fittedScale = fit.scale;
    parts.target->SetLocalPosition(fit.offset);
    return true;
}

// Measures the mesh with the tile upright and at scale 1, then puts the tile back. The mesh is
// measured in the space the tile's moving part stands in, so that an item takes the same share of
// its tile whatever the tile's own size; at a scale of 1 that space is the world's.
ItemFit TileView::Measure(const TileParts& parts, const engine::MeshPtr& mesh, ItemType type,
                          engine::Vector3 euler) const {
    engine::Transform& tile = *parts.mainObj;
    engine::Transform& item = *parts.target;
    // Rotation and position are kept to be put back; the scale is not, since the caller sets it
    // after the fit.
    const engine::Quaternion rotation = tile.LocalRotation();
    const engine::Vector3 position = tile.LocalPosition();
    tile.SetLocalScale({1, 1, 1});
    tile.SetLocalRotation(engine::Quaternion::Identity());
    tile.SetLocalPosition({});
    item.SetLocalPosition({});
    item.SetLocalRotation(engine::Quaternion::Euler(euler.x, euler.y, euler.z));
    const engine::Transform* holder = tile.GetParent();
    // Without a parent, world space already is the space the tile stands in.
    const auto held = [holder](engine::Vector3 world) { return holder ? holder->InverseTransformPoint(world) : world; };
    std::vector<engine::Vector3> points;
    if (mesh) {
        // Subtracting the item's origin leaves points relative to its pivot: a vertex at (3, 2, 0)
        // with the origin at (1, 2, 0) becomes (2, 0, 0).
        const engine::Vector3 origin = held(item.Position());
        for (const engine::Vector3& vertex : mesh->vertices)
            points.push_back(held(item.TransformPoint(vertex)) - origin);
    }
    // Only the tile goes back; the item keeps the rotation it was measured with, so it is shown
    // the way it was fitted.
    tile.SetLocalRotation(rotation);
    tile.SetLocalPosition(position);
    // With no mesh the points are empty, and the fit is still asked for.
    return FitItem(points, type);
}

void TileView::Repaint(engine::MeshRenderer* renderer, const TileBoard* board) const {
    UseItemMaterial(renderer, board);
    UseProfile(renderer, profile);
}

std::optional<int> TileView::ShowGhost(const TileParts& parts, const TileBoard& board) {
    if (parts.renderer) parts.renderer->SetSharedMaterial(board.EmptyMaterial());
    const int level = board.EmptyForgeIndex();
    engine::MeshPtr mesh;
    ColourProfile ghost;
    const bool found = board.GetData(level, mesh, ghost);
    // Show returns true only when mainObj is set, so it can be used here without a check. A fitted
    // scale of 2 gives (2, 2, 2).
    if (found && Show(parts, mesh, ghost, &board, level)) parts.mainObj->SetLocalScale(TargetScale());
    // Centres the tile whether or not a ghost was found.
    if (parts.mainObj) parts.mainObj->SetLocalPosition({});
    return found ? std::optional<int>(level) : std::nullopt;
}
