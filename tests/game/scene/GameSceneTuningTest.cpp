// The game scene over the shipped assets with one tuning table the JSON library cannot read:
// that table is refused by name and every builder still makes its part of the scene.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/io/Files.h"
#include "engine/storage/DataFolders.h"
#include "engine/time/FakeClock.h"
#include "framework/general/ObjectFinder.h"
#include "game/board/AutoMerger.h"
#include "game/board/BoardShops.h"
#include "game/board/wallet/CurrencyController.h"
#include "game/scene/GameScene.h"
#include "support/TemporaryFolder.h"
#include "support/framework/core/FrameworkTest.h"

namespace {

// One case: `table` is the file name without ".json" and also names the test, `text` replaces the
// whole file, and `entry` is the path to the unreadable value as the log must print it.
struct SpoiledTable {
    const char* table;
    const char* text;
    const char* entry;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the struct's namespace.
// Failures then show the table's name instead of raw bytes.
void PrintTo(const SpoiledTable& spoiled, std::ostream* out) { *out << spoiled.table; }

class GameSceneTuningTest : public testing_support::FrameworkTest, public testing::WithParamInterface<SpoiledTable> {
protected:
    GameSceneTuningTest() {
        // The shipped assets are copied before SetProgram redirects the asset folder. The test's
        // later write through Assets() then spoils the copy and leaves the shipped tables as they
        // were.
        std::filesystem::copy(engine::DataFolders::Assets(), program.Path() / "assets",
                              std::filesystem::copy_options::recursive);
        engine::DataFolders::SetProgram(program.Path());
        engine::DataFolders::SetPersistent(data.Path());
    }

    // Members are built before the constructor's body runs, so both folders exist when their paths
    // are used there.
    testing_support::TemporaryFolder program;
    testing_support::TemporaryFolder data;
};

TEST_P(GameSceneTuningTest, TheTableIsRefusedByNameAndTheRestIsBuilt) {
    const SpoiledTable& spoiled = GetParam();
    // The table has to be spoiled before LoadNow, since building the scene is what reads it.
    // ASSERT stops the test here if the write fails, as an intact table would make the log check
    // below misleading.
    ASSERT_TRUE(engine::WriteFileAtomically(
        engine::DataFolders::Assets() / "Tuning" / (std::string(spoiled.table) + ".json"), spoiled.text));
    engine::FakeClock::Install({2024, 1, 1, 12, 0, 0});
    // This only registers the builder; LoadNow on the next line runs it.
    AddScene(GameScene::Name, [](engine::Scene& scene) { GameScene::Build(scene); });
    LoadNow(GameScene::Name);
    StepFrames(3);

    // For the Board case this gives "Tuning/Board.json: slotCount: cannot be read".
    const std::string line = "Tuning/" + std::string(spoiled.table) + ".json: " + spoiled.entry + ": cannot be read";
    EXPECT_TRUE(LogContains(line)) << "expected a line starting: " << line;
    EXPECT_NE(CurrencyController::Instance(), nullptr);
    EXPECT_NE(BoardShops::Find(), nullptr);
    EXPECT_NE(ObjectFinder::FindObjectOfType<AutoMerger>(), nullptr);  // made by the last builder
}

// A number past a double's range where each table's reader would look first.
const SpoiledTable kSpoiledTables[] = {
    {"Statistics", R"({"tracked": ["merges", 1e400]})", "tracked[1]"},
    {"Achievements", R"({"achievements": [{"id": "a", "tiers": [{"requirement": 1e400}]}]})",
     "achievements[0].tiers[0].requirement"},
    {"SoulGemShop", R"({"items": [{"tierModifiers": [0.1, 1e400]}]})", "items[0].tierModifiers[1]"},
    {"Runes", R"({"runes": [{"effectMagnitudes": [-1e400]}]})", "runes[0].effectMagnitudes[0]"},
    {"TierColours", R"({"commonColour": [1e400, 0, 0]})", "commonColour[0]"},
    {"Shops", R"({"shops": [{"id": "weaponDravo", "unlockCost": 1e400}]})", "shops[0].unlockCost"},
    {"ItemMeshes", R"({"itemMeshes": [{"meshes": [{"vertices": [[0, 1e400, 0]]}]}]})",
     "itemMeshes[0].meshes[0].vertices[0][1]"},
    {"ItemColours", R"({"colourWrappers": [{"mainValue": 1e400}]})", "colourWrappers[0].mainValue"},
    {"Board", R"({"slotCount": 1e400})", "slotCount"},
    {"Upgrades", R"({"rows": [{"baseValue": 1e400}]})", "rows[0].baseValue"},
    {"GemStore", R"({"items": [{"gemCost": 1e400}]})", "items[0].gemCost"},
};

// Each table becomes a test of its own with the table's name as suffix. GoogleTest needs these
// suffixes to be unique and made of letters, digits or underscores, so a new entry must keep to
// that.
INSTANTIATE_TEST_SUITE_P(Tables, GameSceneTuningTest, testing::ValuesIn(kSpoiledTables),
                         [](const testing::TestParamInfo<SpoiledTable>& info) {
                             return std::string(info.param.table);
                         });

}  // namespace
