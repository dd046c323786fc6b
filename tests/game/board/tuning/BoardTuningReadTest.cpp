/*
 * Checks that well-formed tuning documents become BoardTuning records, that values just inside the
 * limits pass, and that one refusal reports several problems together. Most tests edit documents
 * in memory and hand them to ReadDocuments, while the missing-file test goes through
 * BoardTuning::Load and the program folder. A refusal gives back an empty result, so a test
 * asserts on the result before it looks at any record.
 */
#include "game/board/tuning/BoardTuning.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/storage/DataFolders.h"
#include "support/TemporaryFolder.h"
#include "support/game/board/tuning/BoardTuningDocuments.h"

namespace {

using Documents = testing_support::BoardTuningDocuments;
using testing_support::BoardTuningTest;
using testing_support::Item;
using testing_support::Ladder;
using testing_support::ReadDocuments;

TEST_F(BoardTuningTest, TheSmallestTuningIsReadIntoRecords) {
    auto tuning = ReadDocuments(Documents{});
    ASSERT_TRUE(tuning);
    EXPECT_EQ(ErrorCount(), 0u);
    ASSERT_EQ(tuning->shops.size(), 2u);
    const ForgeShop& beta = tuning->shops[1];
    EXPECT_EQ(beta.id, "beta");
    EXPECT_EQ(beta.incomeStartIndex, 5);
    EXPECT_EQ(beta.upgradeCostExpMult, 1.5f);
    EXPECT_EQ(beta.unlockCost, 1000.0);
    EXPECT_EQ(beta.minUnlockReq, 2);
    EXPECT_EQ(tuning->shops[0].minUnlockReq, 50);  // left out: the default
    EXPECT_EQ(tuning->shops[0].upgradeCostExpMult, 1.0f);
    EXPECT_EQ(tuning->shops[0].shopItems[1].itemType, ItemType::Hat);
    EXPECT_EQ(tuning->shops[0].shopItems[1].bandingColour, SecondaryColour::Silver);
    EXPECT_EQ(tuning->colourWrappers[0].glowColour, engine::Color(1, 0.5f, 0.5f, 0.5f));
    // A glow colour listed without a fourth number gets full alpha.
    EXPECT_EQ(tuning->colourWrappers[1].glowColour.a, 1.0f);
    EXPECT_EQ(tuning->itemMeshes[2].meshes[0]->triangles, (std::vector<int>{0, 2, 1}));
    EXPECT_EQ(tuning->itemMeshes[0].targetScale, engine::Vector3::One());
    EXPECT_EQ(tuning->slotCount, 12);
}

TEST_F(BoardTuningTest, AForgeJustAboveZeroAtItsFastestIsAccepted) {
    Documents documents;
    // 4.9 is already refused as a fastest time of zero, so this value sits just inside the limit.
    documents.board["maxSpawnTime"] = 4.95;
    EXPECT_TRUE(ReadDocuments(documents));
}

TEST_F(BoardTuningTest, TheLargestBoardAndLadderAreAccepted) {
    Documents documents;
    documents.board["slotCount"] = 64;
    // 1000 items is the longest ladder taken; 1001 is refused.
    Ladder(documents, 1000);
    auto tuning = ReadDocuments(documents);
    ASSERT_TRUE(tuning);
    EXPECT_EQ(tuning->slotCount, 64);
    EXPECT_EQ(tuning->shops[1].shopItems.size(), 1000u);
}

TEST_F(BoardTuningTest, EveryProblemOfATableIsReportedAtOnce) {
    Documents documents;
    documents.shops["shops"][1]["id"] = "alpha";
    Item(documents, 0, 0)["mainColour"] = "Green";
    // The mistakes are spread over two documents, and the read has to go on past the first of them
    // to report all three.
    documents.board["maxSpawnTime"] = 2;
    EXPECT_FALSE(ReadDocuments(documents));
    EXPECT_TRUE(LogContains("duplicate shop id"));
    EXPECT_TRUE(LogContains("no colour for Green"));
    EXPECT_TRUE(LogContains("Tuning/Board.json: maxSpawnTime"));
}

TEST_F(BoardTuningTest, MissingFilesAreRefusedByName) {
    testing_support::TemporaryFolder program;
    // The new folder is empty, so Load finds none of its tables there.
    engine::DataFolders::SetProgram(program.Path());
    EXPECT_FALSE(BoardTuning::Load());
    EXPECT_TRUE(LogContains("Tuning/Shops.json: file: cannot be read"));
    EXPECT_TRUE(LogContains("Tuning/Board.json: file: cannot be read"));
}

}  // namespace
