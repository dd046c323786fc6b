/*
 * Tests the board tuning from three sides: small documents built in memory, a table of ways to
 * spoil them, and the tables shipped with the game. The in-memory tests start from a fresh
 * Documents, change a value or two and pass it to ReadDocuments, which gives back records or an
 * empty result with the reasons in the log. The shipped tables and the missing-file case go
 * through BoardTuning::Load, which reads from the program folder. The Documents defaults are
 * shared by nearly all of this: the refusal rows quote their ids, names and positions, so an edit
 * to them can break many rows at once.
 */
#include "game/board/tuning/BoardTuning.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/DataFolders.h"
#include "game/core/TuningFile.h"
#include "game/localisation/LocalisationManager.h"
#include "game/localisation/TranslationSheet.h"
#include "support/EngineTest.h"
#include "support/TemporaryFolder.h"

namespace {

using Json = nlohmann::json;

// The smallest tuning the validator accepts: two shops over three item types.
struct Documents {
    // Alpha leaves out upgradeCostExpMult and minUnlockReq so that their defaults can be checked,
    // while beta sets both. Beta needs level 2 of alpha, the last one of its three-item ladder
    // when counted from 0; the refusal row with 3 is one past it. Alpha names itself as the shop
    // it requires, which is accepted for the first shop but refused for beta. Tin Hat asks for
    // mesh 4 although the hat has a single mesh, and that is accepted, unlike a negative index.
    Json shops = Json::parse(R"({"shops": [
        {"id": "alpha", "displayName": "shop_alpha", "backgroundImage": "a", "incomeStartIndex": 0,
         "upgradeCostStart": 0, "unlockCost": 0, "shopReqToUnlock": 0,
         "shopItems": [
            {"itemName": "Tin Dagger", "itemType": "Dagger", "meshIndex": 0, "mainColour": "Red", "bandingColour": "Gold"},
            {"itemName": "Tin Hat", "itemType": "Hat", "meshIndex": 4, "mainColour": "Blue", "bandingColour": "Silver"},
            {"itemName": "Tin Shield", "itemType": "Shield", "meshIndex": 0, "mainColour": "Red", "bandingColour": "Gold"}]},
        {"id": "beta", "displayName": "shop_beta", "backgroundImage": "b", "incomeStartIndex": 5,
         "upgradeCostStart": 3, "upgradeCostExpMult": 1.5, "unlockCost": 1000, "shopReqToUnlock": 0, "minUnlockReq": 2,
         "shopItems": [
            {"itemName": "Oak Hat", "itemType": "Hat", "meshIndex": 0, "mainColour": "Blue", "bandingColour": "Gold"}]}]})");
    // Each type the shops use needs an entry here with at least one mesh. The shield's triangle
    // runs 0, 2, 1 where the others run 0, 1, 2, so a test can see that the order of indices is
    // kept.
    Json meshes = Json::parse(R"({"itemMeshes": [
        {"itemType": "Dagger", "meshes": [{"name": "d", "vertices": [[0,0,0],[1,0,0],[0,1,0]], "triangles": [0,1,2]}]},
        {"itemType": "Hat", "meshes": [{"name": "h", "vertices": [[0,0,0],[1,0,0],[0,1,0]], "triangles": [0,1,2]}]},
        {"itemType": "Shield", "meshes": [{"name": "s", "vertices": [[0,0,0],[1,0,0],[0,1,0]], "triangles": [0,2,1]}]}]})");
    // Red's glow has four numbers and Blue's has three, which covers both forms of a colour. Every
    // main and banding colour the shop items use must be listed, and the order counts: one refusal
    // row erases index 1 of the secondary list to take Silver away.
    Json colours = Json::parse(R"({
        "colourWrappers": [
            {"colourID": "Red", "mainColour": [1,0,0], "detailColour": [0.5,0,0], "glowColour": [1,0.5,0.5,0.5], "mainValue": 0.5},
            {"colourID": "Blue", "mainColour": [0,0,1], "detailColour": [0,0,0.5], "glowColour": [0.5,0.5,1], "mainValue": 0.25}],
        "secondaryWrappers": [
            {"colourID": "Gold", "colour": [1,0.8,0.2], "bandingValue": 0.75},
            {"colourID": "Silver", "colour": [0.8,0.8,0.8], "bandingValue": 0.5}]})");
    // Both values sit close to a limit: 11 slots are refused, and so is a spawn time of 4.9.
    Json board = Json::parse(R"({"slotCount": 12, "maxSpawnTime": 5})");
};

// Wraps each document as if it were a tuning file, without touching the disk. The names given here
// come back in the reports, where "Shops" appears as Tuning/Shops.json. Read takes four files of
// the same type, so the compiler can't catch two of them swapped.
std::optional<BoardTuning> ReadDocuments(const Documents& documents) {
    TuningFile shops("Shops", documents.shops);
    TuningFile meshes("ItemMeshes", documents.meshes);
    TuningFile colours("ItemColours", documents.colours);
    TuningFile board("Board", documents.board);
    return BoardTuning::Read(shops, meshes, colours, board);
}

class BoardTuningTest : public testing_support::EngineTest {};

TEST_F(BoardTuningTest, TheSmallestTuningIsReadIntoRecords) {
    auto tuning = ReadDocuments(Documents{});
    ASSERT_TRUE(tuning);
    // Accepted tuning must also be silent: a logged error fails the test even when records come
    // back.
    EXPECT_EQ(ErrorCount(), 0u);
    // An ASSERT, because the lines below index both shops and must not run on a shorter list.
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
    // Blue's glow was given as three numbers, so its alpha is filled in as 1.
    EXPECT_EQ(tuning->colourWrappers[1].glowColour.a, 1.0f);
    EXPECT_EQ(tuning->itemMeshes[2].meshes[0]->triangles, (std::vector<int>{0, 2, 1}));
    // No document sets a target scale, so this checks the default.
    EXPECT_EQ(tuning->itemMeshes[0].targetScale, engine::Vector3::One());
    EXPECT_EQ(tuning->slotCount, 12);
}

// One row of the refusal table: an edit that spoils the documents, and the three parts of the log
// line expected from it.
struct Refusal {
    const char* name;
    // Works on the caller's documents by reference. It runs once per case, on documents no other
    // case has touched.
    std::function<void(Documents&)> spoil;
    const char* file;
    // The place inside the file, by list position and, where the record could be read, by id or
    // name.
    const char* entry;
    const char* message;
};

// Lets GoogleTest show a failing parameter by its name and not as a dump of bytes.
void PrintTo(const Refusal& refusal, std::ostream* out) { *out << refusal.name; }

class BoardTuningRefusalTest : public BoardTuningTest, public testing::WithParamInterface<Refusal> {};

TEST_P(BoardTuningRefusalTest, RefusesNamingTheFileAndEntry) {
    Documents documents;
    // Applied before the read, so the validator sees nothing but the spoiled state.
    GetParam().spoil(documents);
    EXPECT_FALSE(ReadDocuments(documents));
    const std::string expected = std::string(GetParam().file) + ": " + GetParam().entry + ": " + GetParam().message;
    // Printing the expected line helps when a message was reworded, since the failure then shows
    // which text to look for.
    EXPECT_TRUE(LogContains(expected)) << "expected a line starting: " << expected;
    EXPECT_TRUE(LogContains("Board tuning refused"));
}

// Returns a reference into the document, so an assignment to a field edits it in place. Both
// indices must exist: on a mutable array the JSON library's operator[] fills a gap with nulls and
// doesn't fail.
Json& Item(Documents& d, int shop, int item) { return d.shops["shops"][shop]["shopItems"][item]; }

// The second shop's ladder made `items` long.
void Ladder(Documents& d, std::size_t items) {
    // Repeats beta's first item. The copies are made before the old list is replaced, so the
    // source item is still there to read. The result is accepted at 1000 items, which shows that
    // item names may repeat within a ladder.
    d.shops["shops"][1]["shopItems"] = Json(std::vector<Json>(items, Item(d, 1, 0)));
}

// Several rows rest on the sizes of the default documents. A copied mesh entry is reported as
// itemMeshes[3] because three come before it, and a copied colour as colourWrappers[2]. Vertex
// index 3 is out of range for a mesh with vertices 0 to 2, and a fourth index leaves one over
// after the only triangle. The id "alphaMax" is unique as an id but equals a save key that belongs
// to alpha, so ids must also keep clear of each other's keys and of the board's global ones.
const Refusal kRefusals[] = {
    {"DuplicateShopId", [](Documents& d) { d.shops["shops"][1]["id"] = "alpha"; }, "Tuning/Shops.json",
     "shops[1] \"alpha\"", "duplicate shop id (first in shops[0] \"alpha\")"},
    {"ShopKeysCollide", [](Documents& d) { d.shops["shops"][1]["id"] = "alphaMax"; }, "Tuning/Shops.json",
     "shops[1] \"alphaMax\"", "save key \"alphaMax\" collides with shops[0] \"alpha\""},
    {"ShopKeyMeetsAGlobalKey", [](Documents& d) { d.shops["shops"][1]["id"] = "timeLeft"; }, "Tuning/Shops.json",
     "shops[1] \"timeLeft\"", "save key \"timeLeft\" collides with the board's global key"},
    {"EmptyShopId", [](Documents& d) { d.shops["shops"][1]["id"] = ""; }, "Tuning/Shops.json", "shops[1] \"\"",
     "the shop id is empty"},
    {"ItemTypeWithoutMesh", [](Documents& d) { Item(d, 0, 0)["itemType"] = "Bow"; }, "Tuning/Shops.json",
     "shops[0] \"alpha\" item 0 \"Tin Dagger\"", "no mesh for Bow"},
    {"NegativeMeshIndex", [](Documents& d) { Item(d, 0, 2)["meshIndex"] = -1; }, "Tuning/Shops.json",
     "shops[0] \"alpha\" item 2 \"Tin Shield\"", "no mesh for Shield mesh -1"},
    {"TypeWithEmptyMeshList", [](Documents& d) { d.meshes["itemMeshes"][1]["meshes"] = Json::array(); },
     "Tuning/Shops.json", "shops[0] \"alpha\" item 1 \"Tin Hat\"", "no mesh for Hat"},
    {"MainColourWithoutPaint", [](Documents& d) { Item(d, 1, 0)["mainColour"] = "Green"; }, "Tuning/Shops.json",
     "shops[1] \"beta\" item 0 \"Oak Hat\"", "no colour for Green"},
    {"BandingWithoutPaint", [](Documents& d) { d.colours["secondaryWrappers"].erase(1); }, "Tuning/Shops.json",
     "shops[0] \"alpha\" item 1 \"Tin Hat\"", "no banding colour for Silver"},
    {"ItemWithoutName", [](Documents& d) { Item(d, 0, 1)["itemName"] = ""; }, "Tuning/Shops.json",
     "shops[0] \"alpha\" item 1 \"\"", "the item has no name"},
    {"UnknownItemType", [](Documents& d) { Item(d, 0, 0)["itemType"] = "Spoon"; }, "Tuning/Shops.json",
     "shops[0] \"alpha\" item 0", "itemType \"Spoon\" is not a known value"},
    {"MissingField", [](Documents& d) { d.shops["shops"][1].erase("unlockCost"); }, "Tuning/Shops.json",
     "shops[1] \"beta\"", "\"unlockCost\" is missing"},
    {"WrongFieldType", [](Documents& d) { Item(d, 0, 0)["meshIndex"] = "first"; }, "Tuning/Shops.json",
     "shops[0] \"alpha\" item 0", "\"meshIndex\" is not a whole number"},
    {"EmptyLadder", [](Documents& d) { d.shops["shops"][1]["shopItems"] = Json::array(); }, "Tuning/Shops.json",
     "shops[1] \"beta\"", "the item ladder is empty"},
    {"UnlockLevelPastLadder", [](Documents& d) { d.shops["shops"][1]["minUnlockReq"] = 3; },
     "Tuning/Shops.json", "shops[1] \"beta\"", "minUnlockReq 3 is past the last level of shops[0] \"alpha\""},
    {"ShopRequiresItself", [](Documents& d) { d.shops["shops"][1]["shopReqToUnlock"] = 1; }, "Tuning/Shops.json",
     "shops[1] \"beta\"", "shopReqToUnlock 1 is not another shop"},
    {"NegativeUnlockCost", [](Documents& d) { d.shops["shops"][1]["unlockCost"] = -5; }, "Tuning/Shops.json",
     "shops[1] \"beta\"", "unlockCost is below zero"},
    {"NoShops", [](Documents& d) { d.shops["shops"] = Json::array(); }, "Tuning/Shops.json", "shops",
     "the list is empty"},
    {"MeshTypeTwice", [](Documents& d) { d.meshes["itemMeshes"].push_back(d.meshes["itemMeshes"][0]); },
     "Tuning/ItemMeshes.json", "itemMeshes[3] Dagger", "the item type is listed twice"},
    {"VertexIndexOutOfRange", [](Documents& d) { d.meshes["itemMeshes"][0]["meshes"][0]["triangles"][2] = 3; },
     "Tuning/ItemMeshes.json", "itemMeshes[0] Dagger mesh 0", "triangles must be whole triangles"},
    {"PartTriangle", [](Documents& d) { d.meshes["itemMeshes"][0]["meshes"][0]["triangles"].push_back(0); },
     "Tuning/ItemMeshes.json", "itemMeshes[0] Dagger mesh 0", "triangles must be whole triangles"},
    {"ColourTwice", [](Documents& d) { d.colours["colourWrappers"].push_back(d.colours["colourWrappers"][1]); },
     "Tuning/ItemColours.json", "colourWrappers[2] Blue", "the colour is listed twice"},
    {"ColourNotAColour", [](Documents& d) { d.colours["colourWrappers"][0]["mainColour"] = Json::array({1, 0}); },
     "Tuning/ItemColours.json", "colourWrappers[0]", "\"mainColour\" is not a colour"},
    {"FastestForgeAtZero", [](Documents& d) { d.board["maxSpawnTime"] = 4.9; }, "Tuning/Board.json",
     "maxSpawnTime", "the fastest forge's spawn time"},
    {"FastestForgeBelowZero", [](Documents& d) { d.board["maxSpawnTime"] = 1; }, "Tuning/Board.json",
     "maxSpawnTime", "the fastest forge's spawn time"},
    {"ElevenSlots", [](Documents& d) { d.board["slotCount"] = 11; }, "Tuning/Board.json", "slotCount",
     "the board needs at least 12 slots, not 11"},
    {"BoardNotAnObject", [](Documents& d) { d.board = Json::array(); }, "Tuning/Board.json", "file",
     "is not a JSON object"},
    {"SixtyFiveSlots", [](Documents& d) { d.board["slotCount"] = 65; }, "Tuning/Board.json", "slotCount",
     "the board takes at most 64 slots, not 65"},
    {"AHundredMillionSlots", [](Documents& d) { d.board["slotCount"] = 100000000; }, "Tuning/Board.json",
     "slotCount", "the board takes at most 64 slots, not 100000000"},
    {"AThousandAndOneItems", [](Documents& d) { Ladder(d, 1001); }, "Tuning/Shops.json",
     "shops[1] \"beta\"", "the item ladder holds 1001 items, more than 1000"},
    {"SpawnTimePastAFloat", [](Documents& d) { d.board["maxSpawnTime"] = 1e39; }, "Tuning/Board.json",
     "board", "\"maxSpawnTime\" is past the range of a float"},
    {"CostCurvePastAFloat", [](Documents& d) { d.shops["shops"][1]["upgradeCostExpMult"] = -1e39; },
     "Tuning/Shops.json", "shops[1] \"beta\"", "\"upgradeCostExpMult\" is past the range of a float"},
    {"PaintValuePastAFloat", [](Documents& d) { d.colours["colourWrappers"][0]["mainValue"] = 1e39; },
     "Tuning/ItemColours.json", "colourWrappers[0]", "\"mainValue\" is past the range of a float"},
    {"VertexPastAFloat",
     [](Documents& d) { d.meshes["itemMeshes"][0]["meshes"][0]["vertices"][1][0] = 1e39; },
     "Tuning/ItemMeshes.json", "itemMeshes[0] mesh 0 vertices", "element 1 is not a vector [x, y, z]"},
};

// The row's name becomes the test's suffix. GoogleTest wants these unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, BoardTuningRefusalTest, testing::ValuesIn(kRefusals),
                         [](const testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

TEST_F(BoardTuningTest, AForgeJustAboveZeroAtItsFastestIsAccepted) {
    Documents documents;
    // Pairs with the refused 4.9 to fix the limit from both sides: the fastest forge must stay
    // above zero, however slightly.
    documents.board["maxSpawnTime"] = 4.95;
    EXPECT_TRUE(ReadDocuments(documents));
}

TEST_F(BoardTuningTest, TheLargestBoardAndLadderAreAccepted) {
    Documents documents;
    documents.board["slotCount"] = 64;
    // Ladder is called with the last accepted length, as slotCount is set to the last accepted
    // size. The refusal rows use 1001 and 65.
    Ladder(documents, 1000);
    auto tuning = ReadDocuments(documents);
    ASSERT_TRUE(tuning);
    EXPECT_EQ(tuning->slotCount, 64);
    EXPECT_EQ(tuning->shops[1].shopItems.size(), 1000u);
}

TEST_F(BoardTuningTest, EveryProblemOfATableIsReportedAtOnce) {
    Documents documents;
    documents.shops["shops"][1]["id"] = "alpha";
    // Green is a colour the game knows, but the documents have no paint for it. The value is
    // therefore read without trouble and fails later, when the item is matched against the
    // colours, so the other mistakes are still reached.
    Item(documents, 0, 0)["mainColour"] = "Green";
    documents.board["maxSpawnTime"] = 2;
    EXPECT_FALSE(ReadDocuments(documents));
    EXPECT_TRUE(LogContains("duplicate shop id"));
    EXPECT_TRUE(LogContains("no colour for Green"));
    // The board's mistake must be reported even though the shops have already failed.
    EXPECT_TRUE(LogContains("Tuning/Board.json: maxSpawnTime"));
}

TEST_F(BoardTuningTest, MissingFilesAreRefusedByName) {
    testing_support::TemporaryFolder program;
    // Points the program folder at an empty one, so that Load has nothing to open.
    engine::DataFolders::SetProgram(program.Path());
    EXPECT_FALSE(BoardTuning::Load());
    // Shops and Board are the first and last of the four tables handed to Read. Finding both in
    // the log shows that Load doesn't stop at the first missing file.
    EXPECT_TRUE(LogContains("Tuning/Shops.json: file: cannot be read"));
    EXPECT_TRUE(LogContains("Tuning/Board.json: file: cannot be read"));
}

// The shipped tables: five shops or more, each next shop reachable, a board of twelve slots or more.
TEST_F(BoardTuningTest, TheShippedTuningIsAccepted) {
    auto tuning = BoardTuning::Load();
    // On a refusal the first log entry goes into the failure text. The empty check comes first
    // because front() needs an entry to return.
    ASSERT_TRUE(tuning) << (CapturedLog().empty() ? "" : CapturedLog().front().message);
    EXPECT_GE(tuning->shops.size(), 5u);
    // Save keys are formed from the shop id, so another id here would change the keys the first
    // shop is saved under.
    EXPECT_EQ(tuning->shops[0].id, "weaponDravo");
    EXPECT_GE(tuning->slotCount, 12);
    EXPECT_EQ(tuning->itemMeshes.size(), 12u);
}

// Shop names are shown through localisation; item names are shown as they are.
TEST_F(BoardTuningTest, EveryShippedShopNameIsTranslatedIntoEveryLanguage) {
    auto tuning = BoardTuning::Load();
    ASSERT_TRUE(tuning);
    std::optional<LocCollection> sheet = TranslationSheet::Read(TranslationSheet::ShippedPath());
    ASSERT_TRUE(sheet);
    for (const ForgeShop& shop : tuning->shops) {
        // A shop's displayName is the key of a row in the sheet, not the text a player reads.
        auto row = std::find_if(sheet->Translations.begin(), sheet->Translations.end(),
                                [&](const LocalisationItem& item) { return item.Key == shop.displayName; });
        // Stops the test here, since row is dereferenced below and end() has nothing behind it.
        // Shops later in the list are then not looked at.
        ASSERT_NE(row, sheet->Translations.end()) << shop.id << ": no row " << shop.displayName;
        // An EXPECT inside the loop, so one run lists each language with an empty column. The
        // language is printed as its enum number.
        for (engine::SystemLanguage language : LocalisationManager::ImportedLanguages)
            EXPECT_FALSE(row->Column(language)->empty()) << shop.displayName << " " << static_cast<int>(language);
    }
}

}  // namespace
