/*
 * Turns a BoardView into draw list entries; what is added later lies over what came before, so the
 * order of calls is the picture's layering. PaintBoard reads the view once, paints the forge
 * display, then each slot as background, markers and item, and finally the items being dragged.
 * PaintItem is shared with PaintTileItem, which paints a single item outside that order. Both go
 * through the current MeshProjector.
 */
#include "app/view/BoardPainter.h"

#include <string>

#include "app/view/BoardView.h"
#include "app/view/MeshProjector.h"
#include "app/view/WindowSpace.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "game/board/CenterToObject.h"

namespace app {

namespace {

using engine::Color;

constexpr float GhostAlpha = 0.3f;
constexpr float EmptyTileAlpha = 0.4f;
constexpr Color HighlightColour{1.0f, 1.0f, 1.0f, 0.8f};
constexpr Color LockShade{0.0f, 0.0f, 0.0f, 0.45f};
constexpr Color LabelColour{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color ShadowColour{0.0f, 0.0f, 0.0f, 0.8f};
// The tile's square is a dark shade of the item's main colour, so the item stands out on it.
constexpr float SquareShare = 0.3f;
// Takes the remaining 0.7 of the mix, so even a black background colour gives a square slightly
// lighter than black.
constexpr Color SquareBase{0.07f, 0.07f, 0.09f, 1.0f};
// The level's height as a share of the tile's height.
constexpr float LevelSize = 0.17f;

// A marker the tile does not have counts as hidden, as does one with an inactive parent.
bool Shows(const engine::GameObject* marker) { return marker && marker->ActiveInHierarchy(); }

Color Opaque(Color colour) { return {colour.r, colour.g, colour.b, 1.0f}; }

void PaintBackground(DrawList& list, const TileView& view) {
    const engine::Image* background = view.tile->backgroundSprite;
    // view.background is null when the tile's background has no projected mesh; there is then no
    // square to paint.
    if (!background || !background->IsActiveAndEnabled() || !view.background) return;
    Color colour = TileSquareColour(view);
    if (view.state == TileState::Empty) colour.a *= EmptyTileAlpha;
    view.background->Paint(list, colour);
}

void PaintMarkers(DrawList& list, const TileView& view) {
    const CenterToObject& tile = *view.tile;
    // The shade goes first so that the outlines stay bright on a locked tile. With both highlights
    // on, the thin one of width 2 lies over the glow of width 4.
    if (Shows(tile.locked)) list.Add(FilledQuad{BoxCorners(view.box), LockShade});
    if (Shows(tile.highlightBack)) list.Add(QuadOutline{BoxCorners(view.box), Opaque(view.profile.glowColour), 4.0f});
    if (Shows(tile.highlight)) list.Add(QuadOutline{BoxCorners(view.box), HighlightColour, 2.0f});
}

// The shadow is the same text one pixel right and down, added first so that the label covers it.
// It copies the text; the label then takes the string itself.
void PaintLabel(DrawList& list, engine::Rect box, std::string text, float size, engine::TextAnchor anchor) {
    engine::Rect shadow = box;
    shadow.x += 1;
    shadow.y += 1;
    list.Add(TextLabel{shadow, text, size, ShadowColour, anchor});
    list.Add(TextLabel{box, std::move(text), size, LabelColour, anchor});
}

// The order is positional: banding, detail, main, glow.
MeshPaints PaintsOf(const ColourProfile& profile) {
    return {profile.bandingColour, profile.detailColour, profile.mainColour, profile.glowColour};
}

void PaintItem(DrawList& list, const TileView& view, const WindowProjection& window, MeshProjector& projector) {
    const CenterToObject& tile = *view.tile;
    // The state is read from the tile itself. An empty tile goes on from here as a ghost: faint
    // mesh, no level.
    if (tile.State() == TileState::Gift || !tile.mainObj) return;
    const bool ghost = tile.State() == TileState::Empty;
    if (tile.meshFilter)
        if (const auto projected = projector.Project(*tile.meshFilter, window))
            projected->PaintLit(list, PaintsOf(view.profile), ghost ? GhostAlpha : 1.0f);
    // Items in a merge fly over each other: their levels would be drawn one over another, and the
    // tile that takes the merge shows its new level when they land.
    if (ghost || tile.State() == TileState::Merging) return;
    // The level travels with the item when it is dragged.
    engine::Rect box = view.box;
    // Shifts the label by the distance between the item and its tile's centre: with the centre at
    // x 100 and the item at x 130, the box moves 30 pixels right. If the item's position does not
    // project, the label stays on the tile.
    if (const auto moved = window.WorldToWindow(tile.mainObj->Position())) {
        box.x += moved->x - view.centre.x;
        box.y += moved->y - view.centre.y;
    }
    // For a box 100 pixels high the margin is 4 on each side and the level's text 17 high.
    const float inset = box.height * 0.04f;
    const engine::Rect inner{box.x + inset, box.y + inset, box.width - 2 * inset, box.height - 2 * inset};
    PaintLabel(list, inner, "Lv " + std::to_string(view.itemIndex + 1), box.height * LevelSize,
               engine::TextAnchor::LowerRight);
}

void PaintTile(DrawList& list, const TileView& view, const WindowProjection& window, MeshProjector& projector) {
    PaintBackground(list, view);
    PaintMarkers(list, view);
    // A dragged item is left out here because PaintBoard's last pass paints it; painting it in
    // both would show it twice.
    if (!view.tile->IsDragging()) PaintItem(list, view, window, projector);
}

}  // namespace

engine::Color TileSquareColour(const TileView& view) {
    const engine::Image* background = view.tile->backgroundSprite;
    const Color own = background ? background->color : Color{};
    // A channel at 1.0 becomes 0.3 + 0.07 * 0.7 = 0.349.
    Color colour = own * SquareShare + SquareBase * (1 - SquareShare);
    // The mix above blends alpha too, so the background's own alpha is put back.
    colour.a = own.a;
    return colour;
}

void PaintTileItem(DrawList& list, const TileView& view, const WindowProjection& window) {
    PaintItem(list, view, window, MeshProjector::Current());
}

void PaintBoard(DrawList& list) {
    if (const engine::Camera* camera = engine::Camera::Main()) PaintBoard(list, WindowProjection(*camera));
}

void PaintBoard(DrawList& list, const WindowProjection& window) {
    const std::optional<BoardView> board = ReadBoardView(window);
    if (!board) return;
    MeshProjector& projector = MeshProjector::Current();
    if (board->forge) PaintTile(list, *board->forge, window, projector);
    for (const TileView& view : board->slots) PaintTile(list, view, window, projector);
    // A second pass, after every slot's square is down; otherwise slots later in the order would
    // cover the dragged item.
    for (const TileView& view : board->slots)
        if (view.tile->IsDragging()) PaintItem(list, view, window, projector);
}

}  // namespace app
