/*
 * Checks the search for the next pair to merge and the level that a merge gives. Find() gets one
 * level a slot and returns the two slots of the highest level held twice, or nothing. The last
 * level is left out because it has no next item.
 */
#include "game/board/MergePairs.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

// Marks a slot that takes no part in the search, so two of them never make a pair.
constexpr int No = MergePairs::NotCandidate;

struct PairCase {
    const char* what;
    std::vector<int> levels;
    int lastLevel;
    std::optional<MergePair> expected;
};

class MergePairsTest : public ::testing::TestWithParam<PairCase> {};

TEST_P(MergePairsTest, TakesTheHighestLevelPairInSlotOrder) {
    const PairCase& c = GetParam();
    const std::optional<MergePair> pair = MergePairs::Find(c.levels, c.lastLevel);
    // Stops the case here on a mismatch, so the code below never reads a pair that is not there.
    ASSERT_EQ(pair.has_value(), c.expected.has_value()) << c.what;
    if (!pair) return;
    EXPECT_EQ(pair->to, c.expected->to) << c.what;
    EXPECT_EQ(pair->from, c.expected->from) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, MergePairsTest,
                         ::testing::Values(PairCase{"empty board", {}, 10, std::nullopt},
                                           PairCase{"all levels distinct", {0, 1, 2, 3}, 10, std::nullopt},
                                           PairCase{"one pair", {1, 0, 1}, 10, MergePair{2, 0}},
                                           PairCase{"the higher pair wins", {1, 2, 1, 2}, 10, MergePair{3, 1}},
                                           PairCase{"first two of three", {4, 3, 4, 4}, 10, MergePair{2, 0}},
                                           PairCase{"non-candidates skipped", {2, No, 2, No}, 10, MergePair{2, 0}},
                                           PairCase{"last level never merges", {9, 9, 1, 1}, 9, MergePair{3, 2}},
                                           PairCase{"only last-level pairs", {9, 9}, 9, std::nullopt}),
                         [](const auto& info) {
                             // Test names may not contain spaces or hyphens, so each such
                             // character becomes an underscore: "one pair" gives one_pair.
                             std::string name = info.param.what;
                             for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

TEST(MergePairsTest, MergedLevelAddsTheBoostAndStopsAtTheLastLevel) {
    EXPECT_EQ(MergePairs::MergedLevel(3, 0, 11), 4);
    // A merge gives 3 + 1 and the boost adds 2, so 6; with 5 as the last level the result stops
    // there.
    EXPECT_EQ(MergePairs::MergedLevel(3, 2, 11), 6);
    EXPECT_EQ(MergePairs::MergedLevel(3, 2, 5), 5);
}

}  // namespace
