/*
 * Checks the alphabet and length of generated identifiers and their separation from the game's
 * random numbers. Identifiers must neither use up draws from engine::Random nor repeat when that
 * generator is given the same seed.
 */
#include "framework/helper/GUIDHelper.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Runtime.h"
#include "engine/random/Random.h"

namespace {

using Vorn::Helper::GUIDHelper;

class GUIDHelperTest : public ::testing::Test {
protected:
    engine::Runtime runtime;
};

TEST_F(GUIDHelperTest, GuidsReachEveryCharacterOfTheirAlphabetAndNothingElse) {
    // The length is far beyond normal use so that each character of the alphabet is practically
    // certain to turn up.
    const std::string alphanumeric = GUIDHelper::CreateAlphanumericGUID(3600);
    ASSERT_EQ(alphanumeric.size(), 3600u);
    for (char c : std::string(GUIDHelper::AlphanumericCharacters))
        EXPECT_NE(alphanumeric.find(c), std::string::npos) << c;
    EXPECT_EQ(alphanumeric.find_first_not_of(GUIDHelper::AlphanumericCharacters), std::string::npos);

    const std::string numeric = GUIDHelper::CreateNumericGUID(1000);
    for (char c : std::string(GUIDHelper::NumericCharacters)) EXPECT_NE(numeric.find(c), std::string::npos) << c;
    EXPECT_EQ(numeric.find_first_not_of(GUIDHelper::NumericCharacters), std::string::npos);

    // A length of zero or below gives an empty identifier.
    EXPECT_EQ(GUIDHelper::CreateAlphanumericGUID(0), "");
    EXPECT_EQ(GUIDHelper::CreateNumericGUID(-1), "");
}

// A spawn or gem roll after an identifier was made comes out as it would have without it.
TEST_F(GUIDHelperTest, MakingAGuidLeavesTheGamesDrawsAsTheyWere) {
    // Records the first value after seed 5, then seeds again so the same value is due once more.
    engine::Random::InitState(5);
    const float next = engine::Random::Value();
    engine::Random::InitState(5);
    // The queued 7 is bait: an identifier that drew from this generator could consume it, and
    // Range would then not return it.
    engine::Random::QueueInts({7});
    const long long drawsBefore = engine::Random::DrawsMade();
    GUIDHelper::CreateAlphanumericGUID(8);
    GUIDHelper::CreateNumericGUID(4);
    EXPECT_EQ(engine::Random::DrawsMade(), drawsBefore);
    EXPECT_EQ(engine::Random::Range(0, 10), 7);
    EXPECT_EQ(engine::Random::Value(), next);
}

// Seeding the game's draws for a repeatable run does not repeat the identifiers.
TEST(GUIDHelperRuntimeTest, EachRuntimeSeedsItsGeneratorFromTheDevice) {
    // Each call has a runtime of its own that ends on return, so the two identifiers come from
    // separately seeded generators.
    auto guidAfterSeeding = [] {
        engine::Runtime runtime;
        engine::Random::InitState(5);
        return GUIDHelper::CreateAlphanumericGUID(32);
    };
    EXPECT_NE(guidAfterSeeding(), guidAfterSeeding());
}

}  // namespace
