/*
 * Checks a rune's text form, the effect number, a bar and the tier number, in both directions.
 * Text that cannot be read yields the Earnings and Common rune and a log entry quoting it.
 */
#include "game/board/Rune.h"

#include <gtest/gtest.h>

#include "support/EngineTest.h"

namespace {

class RuneTest : public testing_support::EngineTest {};

TEST_F(RuneTest, EveryRuneSurvivesItsTextForm) {
    for (int effect = 0; effect < 3; ++effect) {
        for (int tier = 0; tier < 5; ++tier) {
            const Rune rune(static_cast<RuneEffect>(effect), static_cast<Tier>(tier));
            const std::string text = rune.SaveRune();
            EXPECT_EQ(text, std::to_string(effect) + "|" + std::to_string(tier));
            EXPECT_EQ(Rune(text), rune);
        }
    }
    EXPECT_EQ(Rune("1|4"), Rune(RuneEffect::Haste, Tier::Legendary));
    // Blanks around a number and a plus sign are accepted.
    EXPECT_EQ(Rune(" 2 |+3"), Rune(RuneEffect::Fortune, Tier::Epic));
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(RuneTest, AnUnreadableTextIsLoggedAndReadAsEarningsCommon) {
    // The eleven-digit number is too large for a 32-bit int.
    for (const char* text : {"x|4", "1|", "|2", "12", "", "1|2|3", "1.5|2", "99999999999|1", "2|three"}) {
        // Cleared so that an entry logged for an earlier text cannot satisfy the check below.
        engine::Log::ClearCaptured();
        EXPECT_EQ(Rune(text), Rune(RuneEffect::Earnings, Tier::Common)) << text;
        EXPECT_TRUE(LogContains("unreadable rune text \"" + std::string(text) + "\"")) << text;
    }
}

}  // namespace
