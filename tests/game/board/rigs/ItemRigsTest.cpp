/*
 * Runs the tiling offset and the character rig inside a loaded scene and checks what they leave on
 * the engine objects. Each test builds its objects in the AddScene callback, so the captured
 * pointers are null until LoadNow has run it. The rig tests then feed keys through the input
 * layer, step the engine and read the outcome from object activity, the mesh filter or a part's
 * current index.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/render/MeshRenderer.h"
#include "game/board/rigs/CharacterCreation.h"
#include "game/board/visuals/MaterialTilingOffset.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;

class ItemRigsTest : public testing_support::EngineTest {
protected:
    // Holds the key for one step and releases it for another, so that a repeat of the same key, as
    // with F below, arrives as a new press and not as one long hold.
    void Press(engine::KeyCode key) {
        engine::Input::FeedKey(key, true);
        Step();
        engine::Input::FeedKey(key, false);
        Step();
    }
};

TEST_F(ItemRigsTest, TheTilingOffsetPaintsItsRenderersOwnMaterialOnly) {
    auto shared = std::make_shared<engine::Material>();
    engine::MeshRenderer* renderer = nullptr;
    AddScene("Main", [&](engine::Scene&) {
        GameObject* object = GameObject::Create("Sheet");
        renderer = object->AddComponent<engine::MeshRenderer>();
        renderer->SetSharedMaterial(shared);
        auto* offset = object->AddComponent<MaterialTilingOffset>();
        offset->xOffset = 0.25f;
        offset->yOffset = 0.5f;
        offset->color = engine::Color::Green();
        GameObject::Create("Bare")->AddComponent<MaterialTilingOffset>();  // no renderer: nothing to do
    });
    LoadNow("Main");
    // The paint has to land on the renderer's own material. The shared one stays at offset (0, 0),
    // so another renderer using it would keep its look.
    const engine::MaterialPtr own = renderer->GetMaterial();
    EXPECT_EQ(own->GetTextureOffset(), engine::Vector2(0.25f, 0.5f));
    EXPECT_EQ(own->MainColorValue(), engine::Color::Green());
    EXPECT_EQ(shared->GetTextureOffset(), engine::Vector2(0, 0));
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(ItemRigsTest, TheCharacterRigStepsEachPartByItsKeyAndWraps) {
    CharacterCreation* rig = nullptr;
    GameObject* shirts[2] = {};
    auto mesh = std::make_shared<engine::Mesh>();
    engine::MeshFilter* hair = nullptr;
    AddScene("Main", [&](engine::Scene&) {
        rig = GameObject::Create("Rig")->AddComponent<CharacterCreation>();
        shirts[0] = GameObject::Create("Shirt");
        shirts[1] = GameObject::Create("Tunic");
        // Two shirts give indices 0 and 1: the first shows after loading, F moves to 1, and a
        // second F wraps back to 0.
        rig->torsoTest.objects = {shirts[0], shirts[1]};
        hair = GameObject::Create("Hair")->AddComponent<engine::MeshFilter>();
        rig->hairTest.filter = hair;
        rig->hairTest.meshes = {mesh};
        // Puts an empty option ahead of the meshes, so this single mesh makes a cycle of two:
        // none, mesh, none.
        rig->hairTest.canBeInactive = true;
    });
    LoadNow("Main");
    EXPECT_TRUE(shirts[0]->ActiveSelf());
    EXPECT_FALSE(shirts[1]->ActiveSelf());
    EXPECT_EQ(hair->sharedMesh, nullptr);  // the empty first option

    Press(engine::KeyCode::F);
    EXPECT_FALSE(shirts[0]->ActiveSelf());
    EXPECT_TRUE(shirts[1]->ActiveSelf());
    Press(engine::KeyCode::F);
    EXPECT_TRUE(shirts[0]->ActiveSelf());
    Press(engine::KeyCode::I);
    EXPECT_EQ(hair->sharedMesh, mesh);
    Press(engine::KeyCode::I);
    EXPECT_EQ(hair->sharedMesh, nullptr);
}

TEST_F(ItemRigsTest, EachKeyStepsOnlyItsOwnPart) {
    CharacterCreation* rig = nullptr;
    AddScene("Main", [&](engine::Scene&) {
        rig = GameObject::Create("Rig")->AddComponent<CharacterCreation>();
        rig->hairTest.canBeInactive = rig->eyeTest.canBeInactive = true;  // with the empty option: two each
        for (CharacterAttribute* part : {&rig->torsoTest, &rig->legsTest, &rig->feetTest, &rig->beltTest})
            part->objects = {GameObject::Create("A"), GameObject::Create("B")};
        rig->hairTest.meshes = rig->eyeTest.meshes = {std::make_shared<engine::Mesh>()};
    });
    LoadNow("Main");
    const std::pair<engine::KeyCode, AttributeSwitch*> cases[] = {
        {engine::KeyCode::F, &rig->torsoTest}, {engine::KeyCode::G, &rig->legsTest},
        {engine::KeyCode::H, &rig->feetTest},  {engine::KeyCode::J, &rig->beltTest},
        {engine::KeyCode::I, &rig->hairTest},  {engine::KeyCode::O, &rig->eyeTest}};
    for (const auto& [key, stepped] : cases) {
        Press(key);
        // Looks at all six parts after each key, so a key that also moves a second part fails too.
        for (const auto& [other, part] : cases)
            EXPECT_EQ(part->current, part == stepped ? 1 : 0)
                << static_cast<int>(key) << " moved " << static_cast<int>(other);
        // Back to index 0, because the next key's check expects every other part at its start.
        stepped->current = 0;
    }
}

}  // namespace
