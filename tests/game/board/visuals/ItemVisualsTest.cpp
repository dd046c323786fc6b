/*
 * Checks how a level becomes what the board shows: a mesh, a colour profile and a rotation. The
 * level picks an entry of the ladder, and that entry's type, mesh index and two colours are looked
 * up in the tables given to the constructor. The tables leave out some types and colours, so the
 * failing lookups can be reached as well.
 */
#include "game/board/visuals/ItemVisuals.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "support/EngineTest.h"

namespace {

using engine::Color;
using engine::Vector3;

// The tests tell meshes apart by name, so no geometry is needed.
engine::MeshPtr NamedMesh(const char* name) {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = name;
    return mesh;
}

class ItemVisualsTest : public testing_support::EngineTest {
protected:
    // Hats have three meshes, so a mesh index can fall inside the list or past its end. Green has
    // no paint here, which a later test relies on.
    ItemVisualsTest()
        : visuals({{ItemType::Hat, {NamedMesh("hat0"), NamedMesh("hat1"), NamedMesh("hat2")}, {1, 1, 1}},
                   {ItemType::Shield, {NamedMesh("shield0")}, {1, 1, 1}},
                   {ItemType::Sword, {NamedMesh("sword0")}, {1, 1, 1}}},
                  {{ItemColour::Blue, {0, 0, 1, 1}, {0, 0, 0.5f, 1}, {0.5f, 0.5f, 1, 1}, 0.25f},
                   {ItemColour::Red, {1, 0, 0, 1}, {0.5f, 0, 0, 1}, {1, 0.5f, 0.5f, 1}, 0.75f}},
                  {{SecondaryColour::Silver, {0.8f, 0.8f, 0.8f, 1}, 0.5f},
                   {SecondaryColour::Gold, {1, 0.8f, 0.2f, 1}, 0.9f}}) {}

    ItemVisuals visuals;
    // The number after the type is the index into that type's meshes, not the level; the level is
    // the position in this list.
    std::vector<ItemData> ladder{{"Blue Hat", ItemType::Hat, 1, ItemColour::Blue, SecondaryColour::Silver},
                                 {"Red Shield", ItemType::Shield, 0, ItemColour::Red, SecondaryColour::Gold},
                                 {"Red Sword", ItemType::Sword, 0, ItemColour::Red, SecondaryColour::Gold},
                                 {"Far Hat", ItemType::Hat, 5, ItemColour::Red, SecondaryColour::Gold}};
};

TEST_F(ItemVisualsTest, ALevelGetsItsTypesMeshAndThePaintOfBothColours) {
    ColourProfile profile;
    engine::MeshPtr mesh;
    ASSERT_TRUE(visuals.GetData(ladder, 0, profile, mesh));
    EXPECT_EQ(mesh->name, "hat1");
    // The two paints are interleaved: silver's colour sits third, between blue's second and third
    // colours, and silver's 0.5 comes before blue's 0.25.
    const ColourProfile expected{{0, 0, 1, 1}, {0, 0, 0.5f, 1}, {0.8f, 0.8f, 0.8f, 1}, {0.5f, 0.5f, 1, 1}, 0.5f, 0.25f};
    EXPECT_EQ(profile, expected);
    EXPECT_EQ(visuals.GetProfileAtIndex(ladder, 0), expected);
    EXPECT_EQ(visuals.GetRotation(ladder, 0), Vector3(0, 180, 0));
}

TEST_F(ItemVisualsTest, AMeshIndexPastTheEndTakesTheLastMesh) {
    ColourProfile profile;
    engine::MeshPtr mesh;
    // Entry 3 asks for hat mesh 5, but the list ends at index 2, so hat2 is used.
    ASSERT_TRUE(visuals.GetData(ladder, 3, profile, mesh));
    EXPECT_EQ(mesh->name, "hat2");

    const ItemMeshes none{ItemType::Bow, {}, {1, 1, 1}};
    // An empty list has no last mesh to fall back on, so the result is null and a caller has to
    // expect that.
    EXPECT_EQ(none.GetMesh(0), nullptr);
    EXPECT_EQ(none.GetMeshScale(), Vector3::One());
}

TEST_F(ItemVisualsTest, ALevelOutsideTheLadderFailsWithTheDataErrorAndNothingToShow) {
    // The ladder has four entries, 0 to 3, so 4 is the first level past the end and -1 lies before
    // the start.
    for (int level : {4, -1}) {
        // Both outputs start with leftover content, so the checks below prove that a failed call
        // clears them instead of leaving the previous item's look.
        ColourProfile profile{{1, 1, 1, 1}, {}, {}, {}, 1, 1};
        engine::MeshPtr mesh = NamedMesh("stale");
        EXPECT_FALSE(visuals.GetData(ladder, level, profile, mesh));
        EXPECT_EQ(mesh, nullptr);
        EXPECT_EQ(profile, ColourProfile{});
        EXPECT_TRUE(LogContains("Failed to get data for index: " + std::to_string(level)));
    }
    EXPECT_EQ(visuals.GetProfileAtIndex(ladder, 4), ColourProfile{});
}

TEST_F(ItemVisualsTest, HeadwearShieldsAndWeaponsTurnTheirOwnWay) {
    struct Case {
        ItemType type;
        Vector3 rotation;
    };
    const Case cases[] = {{ItemType::Helmet, {0, 180, 0}},    {ItemType::Circlet, {0, 180, 0}},
                          {ItemType::Hat, {0, 180, 0}},       {ItemType::Shield, {-90, 0, 0}},
                          {ItemType::Dagger, {-45, 90, -90}}, {ItemType::Staff, {-45, 90, -90}},
                          {ItemType::Bow, {-45, 90, -90}}};
    for (const Case& c : cases) {
        // A ladder of one entry puts the type under test at level 0. Types such as Helmet and Bow
        // have no meshes in the fixture, so the rotation must come from the type alone.
        const std::vector<ItemData> one{{"x", c.type, 0, ItemColour::Red, SecondaryColour::Gold}};
        EXPECT_EQ(visuals.GetRotation(one, 0), c.rotation) << static_cast<int>(c.type);
    }
    // A rotation cannot report failure through its result: a level outside the ladder is logged
    // and gets the weapon rotation.
    EXPECT_EQ(visuals.GetRotation(ladder, 9), visuals.weaponRotation);
    EXPECT_TRUE(LogContains("Failed to get rotation for index: 9"));
}

TEST_F(ItemVisualsTest, AColourWithoutPaintIsLoggedAndGivesZeros) {
    // The two colours are looked up independently: green is missing and leaves its parts at zero,
    // while gold still supplies 0.9.
    const ColourProfile profile = visuals.GetColourProfile(ItemColour::Green, SecondaryColour::Gold);
    EXPECT_EQ(profile.mainColour, Color{});
    EXPECT_EQ(profile.mainValue, 0.0f);
    EXPECT_EQ(profile.bandingValue, 0.9f);
    EXPECT_TRUE(LogContains("No paint for item colour Green"));
}

}  // namespace
