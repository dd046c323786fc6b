/*
 * Checks the price curve of each upgrade against fixed numbers, using a controller with no board
 * or save around it. A test writes the two inputs, costStartIndex and expMultiplier, into the
 * controller and then asks Cost for the price of a level. GetPowMult, which raises the multiplier
 * to the power of the level, is checked separately.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/GameObject.h"
#include "game/progression/UpgradeController.h"
#include "support/EngineTest.h"

namespace {

using Upgrade = UpgradeController::Upgrade;

// The curves read only the controller's own start index and multiplier: a lone controller, in
// no scene, answers them.
class UpgradeControllerCostsTest : public testing_support::EngineTest {
protected:
    UpgradeController* Upgrades() const { return upgrades; }

private:
    // The initialiser runs after the EngineTest base is constructed and once per test, so a start
    // index or multiplier set by one test does not reach the next.
    UpgradeController* upgrades = engine::GameObject::Create("Upgrades")->AddComponent<UpgradeController>();
};

TEST_F(UpgradeControllerCostsTest, PricesFollowTheCurvesWithTheirSinglePrecisionSteps) {
    struct Case {
        const char* name;
        Upgrade upgrade;
        int costStart;
        // It must stay a float: 1.2f is about 4e-8 of its value away from 1.2, and a 37th power
        // widens that to about 1.5e-6, far outside the 1e-12 tolerance.
        float expMult;
        int level;
        double price;
        double relativeTolerance;
    };
    // The first seven are the shipped prices to the cent. The rest pin the single-precision
    // exponents: the same curves worked out in double precision differ by 1e-6 and more.
    const Case cases[] = {
        {"forge, first level", Upgrade::Forge, 0, 1.0f, 0, 13386.85, 1e-6},
        {"speed, first level", Upgrade::Speed, 0, 1.0f, 0, 16487.21, 1e-6},
        {"gem, first level", Upgrade::Gem, 0, 1.0f, 0, 52355.14, 1e-6},
        {"double, first level", Upgrade::Double, 0, 1.0f, 0, 89633.78, 1e-6},
        {"level boost, first level", Upgrade::LevelBoost, 0, 1.0f, 0, 112042.23, 1e-6},
        {"forge, start 3, x1.2, level 0", Upgrade::Forge, 3, 1.2f, 0, 268882.14, 1e-6},
        {"forge, start 3, x1.2, level 2", Upgrade::Forge, 3, 1.2f, 2, 5923725.75, 1e-6},
        {"gem, level 37", Upgrade::Gem, 0, 1.0f, 37, 3.9021083176269455e+21, 1e-12},
        {"gem, level 98", Upgrade::Gem, 0, 1.0f, 98, 2.5577547422866507e+49, 1e-12},
        {"double, start 2, level 37", Upgrade::Double, 2, 1.0f, 37, 3.8344727418987276e+23, 1e-12},
        {"double, start 2, level 60", Upgrade::Double, 2, 1.0f, 60, 3.726982661582278e+34, 1e-12},
        {"level boost, level 98", Upgrade::LevelBoost, 0, 1.0f, 98, 1.7801465817223344e+58, 1e-12},
        {"speed, level 48", Upgrade::Speed, 0, 1.0f, 48, 1.156864174916083e+25, 1e-12},
        {"forge, level 10", Upgrade::Forge, 0, 1.0f, 10, 1935005234.5823517, 1e-12},
        {"gem, start 5, x1.2 as a float, level 37", Upgrade::Gem, 5, 1.2f, 37, 6.324877127764225e+26, 1e-12},
        {"double, start 2, x1.1 as a float, level 60", Upgrade::Double, 2, 1.1f, 60, 1.1347992671067374e+37, 1e-12},
        {"speed, start 4, x1.3 as a float, level 20", Upgrade::Speed, 4, 1.3f, 20, 8.300065777952203e+16, 1e-12},
    };
    UpgradeController* upgrades = Upgrades();
    for (const Case& c : cases) {
        upgrades->costStartIndex = c.costStart;
        upgrades->expMultiplier = c.expMult;
        const double price = upgrades->Cost(c.upgrade, c.level);
        // Prices run from about 1e4 to 1e58, so the quotient is compared with 1. The tolerance of
        // 1e-6 leaves room for cent rounding: 0.005 on 13386.85 is about 4e-7.
        EXPECT_NEAR(price / c.price, 1.0, c.relativeTolerance) << c.name << ": " << price;
    }
}

TEST_F(UpgradeControllerCostsTest, AMultiplierOfOneOrLessLeavesEveryLevelUnscaled) {
    UpgradeController* upgrades = Upgrades();
    // Taken as plain powers, 0.5 would shrink the factor to almost nothing at level 98, and -2
    // would make it negative at odd levels, such as -2 at level 1.
    for (float expMult : {1.0f, 0.5f, 0.0f, -2.0f}) {
        upgrades->expMultiplier = expMult;
        for (int level : {0, 1, 30, 98}) EXPECT_EQ(upgrades->GetPowMult(level), 1.0) << expMult << " " << level;
    }
    upgrades->expMultiplier = 1.5f;
    EXPECT_DOUBLE_EQ(upgrades->GetPowMult(3), 3.375);
}

}  // namespace
