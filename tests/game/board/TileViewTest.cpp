/*
 * Checks the parts of a tile's look that can be computed without a scene: the scale and offset of
 * an item's mesh, the material properties made from a colour profile, and the background colour.
 * The first three tests call static functions of TileView, and the last looks at the values of a
 * view that has shown nothing yet.
 */
#include "game/board/TileView.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Runtime.h"

namespace {

// A mesh two units wide and one high around its centre at (1, 0, 0).
const std::vector<engine::Vector3> WideMesh = {{0, -0.5f, 0}, {2, 0.5f, 0}};

TEST(TileViewTest, AnItemIsFittedByItsTypeUnlessItsSizeIsFixed) {
    struct Case {
        ItemType type;
        std::optional<float> fixedScale;  // else the fit of the type's factor
        float factor;
    };
    // Helmet, Hat and Circlet have a fixed scale whatever the mesh measures; the other types scale
    // the plain fit by their factor.
    const Case cases[] = {{ItemType::Sword, std::nullopt, 1.2f},  {ItemType::Mace, std::nullopt, 1.0f},
                          {ItemType::Shield, std::nullopt, 1.0f}, {ItemType::Dagger, std::nullopt, 0.875f},
                          {ItemType::Wand, std::nullopt, 0.875f}, {ItemType::Bow, std::nullopt, 1.2f},
                          {ItemType::Helmet, 3.875f, 1.0f},       {ItemType::Hat, 3.875f, 1.0f},
                          {ItemType::Circlet, 4.5f, 1.0f}};
    for (const Case& test : cases) {
        SCOPED_TRACE(static_cast<int>(test.type));
        // The expected fit comes from the general function with the case's factor, so the test
        // pins the factor of each type and not the fitting formula.
        const ItemFit plain = ItemFitting::Fit(WideMesh, test.factor);
        const ItemFit fit = TileView::FitItem(WideMesh, test.type);
        EXPECT_FLOAT_EQ(fit.scale, test.fixedScale.value_or(plain.scale));
        // A fixed size replaces the scale alone; the offset is still the one worked out from the
        // mesh.
        EXPECT_EQ(fit.offset, plain.offset);
    }
}

TEST(TileViewTest, ThePaintCarriesEveryColourOfTheProfile) {
    const engine::Runtime runtime;  // property names are numbered per runtime
    // The four colours differ from one another, as do the two numbers, so a value sent to the
    // wrong property would be noticed.
    const ColourProfile profile{
        {0.1f, 0.2f, 0.3f, 1}, {0.4f, 0.5f, 0.6f, 1}, {0.7f, 0.8f, 0.9f, 1}, {1, 0, 0.5f, 1}, 0.25f, 0.75f};
    const engine::MaterialPropertyBlock paint = TileView::Paint(profile);
    struct ColourCase {
        const char* property;
        engine::Color expected;
    };
    const ColourCase colours[] = {{"_RedFilter", profile.bandingColour},
                                  {"_GreenFilter", profile.detailColour},
                                  {"_BlueFilter", profile.mainColour},
                                  {"_YellowFilter", profile.glowColour}};
    for (const ColourCase& colour : colours) {
        SCOPED_TRACE(colour.property);
        engine::Color value;
        // The lookup reports whether the property was set at all; without this a missing one would
        // be compared as a default colour.
        ASSERT_TRUE(paint.TryGetColor(colour.property, value));
        EXPECT_EQ(value, colour.expected);
    }
    float banding = 0, main = 0;
    ASSERT_TRUE(paint.TryGetFloat("_BandingValue", banding));
    ASSERT_TRUE(paint.TryGetFloat("_MainValue", main));
    EXPECT_FLOAT_EQ(banding, 0.25f);
    EXPECT_FLOAT_EQ(main, 0.75f);
}

TEST(TileViewTest, TheBackgroundTakesTheMainColourAndKeepsItsAlpha) {
    ColourProfile profile;
    profile.mainColour = {0.2f, 0.4f, 0.6f, 1};
    // Red, green and blue come from the profile, but the alpha of 0.3 is that of the background
    // passed in, not the profile's 1.
    const engine::Color shown = TileView::BackgroundColour(profile, {1, 1, 1, 0.3f});
    EXPECT_EQ(shown, engine::Color(0.2f, 0.4f, 0.6f, 0.3f));
}

TEST(TileViewTest, ANewViewHasTheDefaultFitAndNoPaint) {
    const TileView view;
    EXPECT_FLOAT_EQ(view.FittedScale(), 1.25f);
    // The target scale repeats the fitted scale on the three axes.
    EXPECT_EQ(view.TargetScale(), engine::Vector3(1.25f, 1.25f, 1.25f));
    EXPECT_EQ(view.Profile(), ColourProfile{});
}

}  // namespace
