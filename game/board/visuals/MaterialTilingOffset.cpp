/*
 * Awake falls back to its own object's renderer and does nothing without a renderer or material.
 */
#include "game/board/visuals/MaterialTilingOffset.h"

void MaterialTilingOffset::Awake() {
    if (!r) r = GetComponent<engine::Renderer>();
    if (!r) return;
    engine::MaterialPtr material = r->GetMaterial();
    if (!material) return;
    material->SetTextureOffset(engine::Material::MainTexture, {xOffset, yOffset});
    material->SetMainColor(color);
}
