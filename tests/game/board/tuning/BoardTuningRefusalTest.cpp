/*
 * Spoils a valid set of tuning documents in one way per case and checks that the read is refused
 * with a log line naming the file, the entry and the problem. The cases are rows of one table, and
 * a single parameterised test runs them all: it makes fresh documents, applies the row's edit,
 * reads them and looks for the expected line. To cover a new rule, add a row; the test body stays
 * as it is. The expected texts repeat the validator's wording, so a changed message has to be
 * changed here too.
 */
#include "game/board/tuning/BoardTuning.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/JsonText.h"
#include "support/game/board/tuning/BoardTuningDocuments.h"

namespace {

using Json = nlohmann::json;
using Documents = testing_support::BoardTuningDocuments;
using testing_support::BoardTuningTest;
using testing_support::Item;
using testing_support::Ladder;
using testing_support::ReadDocuments;

// One way to break the documents and the log line that must come of it. The file, entry and
// message are joined with ": " in that order.
struct Refusal {
    // Becomes part of the test's name, so it must be unique in the table and hold just letters,
    // digits or underscores.
    const char* name;
    // Edits the documents in place and should leave a single mistake behind, or the row may pass
    // because of another one.
    std::function<void(Documents&)> spoil;
    const char* file;
    const char* entry;
    // May be just the beginning of the message, as in the rows about whole triangles and the
    // fastest forge.
    const char* message;
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of Refusal. Without
// it a failing case would print the struct's raw bytes.
void PrintTo(const Refusal& refusal, std::ostream* out) { *out << refusal.name; }

// Adds the parameter through WithParamInterface because BoardTuningTest already brings the test
// base class; TestWithParam would bring in a second one.
class BoardTuningRefusalTest : public BoardTuningTest, public testing::WithParamInterface<Refusal> {};

TEST_P(BoardTuningRefusalTest, RefusesNamingTheFileAndEntry) {
    // Fresh documents for each case, so one row's damage can't reach the next.
    Documents documents;
    GetParam().spoil(documents);
    EXPECT_FALSE(ReadDocuments(documents));
    // For NegativeUnlockCost this gives: Tuning/Shops.json: shops[1] "beta": unlockCost is below
    // zero.
    const std::string expected = std::string(GetParam().file) + ": " + GetParam().entry + ": " + GetParam().message;
    EXPECT_TRUE(LogContains(expected)) << "expected a line starting: " << expected;
    // The closing line must come as well as the detailed one.
    EXPECT_TRUE(LogContains("Board tuning refused"));
}

// The file named is the one holding the entry at fault, which need not be the one edited: emptying
// the hat's mesh list or erasing the Silver paint is reported against the shop item that needs it.
// The entry also shows how far the read got. A value that can't be read is reported by position,
// as in item 0, while a check on a finished record adds its name, as in item 0 "Tin Dagger". The
// 1e39 rows fit a double but pass the largest float, about 3.4e38.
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
    {"UnlockLevelPastLadder", [](Documents& d) { d.shops["shops"][1]["minUnlockReq"] = 3; }, "Tuning/Shops.json",
     "shops[1] \"beta\"", "minUnlockReq 3 is past the last level of shops[0] \"alpha\""},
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
    {"ColoursNotOnePerVertex",
     [](Documents& d) {
         // Both colours are well formed, so they are read without complaint and it is their
         // number, two for three vertices, that is refused.
         d.meshes["itemMeshes"][0]["meshes"][0]["colours"] = testing_support::ParseJson("[[0,0,1],[1,0,0]]");
     },
     "Tuning/ItemMeshes.json", "itemMeshes[0] Dagger mesh 0", "colours must be one per vertex"},
    {"ColourNotAVector",
     [](Documents& d) {
         // The number of colours is right here, but element 1 has two components. This fails while
         // the list is being read, so the entry names the list and not the item type.
         d.meshes["itemMeshes"][0]["meshes"][0]["colours"] = testing_support::ParseJson("[[0,0,1],[1,0],[0,1,0]]");
     },
     "Tuning/ItemMeshes.json", "itemMeshes[0] mesh 0 colours", "element 1 is not a vector [x, y, z]"},
    {"ColourTwice", [](Documents& d) { d.colours["colourWrappers"].push_back(d.colours["colourWrappers"][1]); },
     "Tuning/ItemColours.json", "colourWrappers[2] Blue", "the colour is listed twice"},
    {"ColourNotAColour",
     [](Documents& d) {
         // Two numbers are too few: a colour takes three, or four with alpha.
         d.colours["colourWrappers"][0]["mainColour"] = Json::array({1, 0});
     },
     "Tuning/ItemColours.json", "colourWrappers[0]", "\"mainColour\" is not a colour"},
    {"FastestForgeAtZero", [](Documents& d) { d.board["maxSpawnTime"] = 4.9; }, "Tuning/Board.json", "maxSpawnTime",
     "the fastest forge's spawn time"},
    {"FastestForgeBelowZero", [](Documents& d) { d.board["maxSpawnTime"] = 1; }, "Tuning/Board.json", "maxSpawnTime",
     "the fastest forge's spawn time"},
    {"ElevenSlots", [](Documents& d) { d.board["slotCount"] = 11; }, "Tuning/Board.json", "slotCount",
     "the board needs at least 12 slots, not 11"},
    {"BoardNotAnObject", [](Documents& d) { d.board = Json::array(); }, "Tuning/Board.json", "file",
     "is not a JSON object"},
    {"SixtyFiveSlots", [](Documents& d) { d.board["slotCount"] = 65; }, "Tuning/Board.json", "slotCount",
     "the board takes at most 64 slots, not 65"},
    {"AHundredMillionSlots", [](Documents& d) { d.board["slotCount"] = 100000000; }, "Tuning/Board.json", "slotCount",
     "the board takes at most 64 slots, not 100000000"},
    {"AThousandAndOneItems", [](Documents& d) { Ladder(d, 1001); }, "Tuning/Shops.json", "shops[1] \"beta\"",
     "the item ladder holds 1001 items, more than 1000"},
    {"SpawnTimePastAFloat", [](Documents& d) { d.board["maxSpawnTime"] = 1e39; }, "Tuning/Board.json", "board",
     "\"maxSpawnTime\" is past the range of a float"},
    {"CostCurvePastAFloat", [](Documents& d) { d.shops["shops"][1]["upgradeCostExpMult"] = -1e39; },
     "Tuning/Shops.json", "shops[1] \"beta\"", "\"upgradeCostExpMult\" is past the range of a float"},
    {"PaintValuePastAFloat", [](Documents& d) { d.colours["colourWrappers"][0]["mainValue"] = 1e39; },
     "Tuning/ItemColours.json", "colourWrappers[0]", "\"mainValue\" is past the range of a float"},
    {"VertexPastAFloat", [](Documents& d) { d.meshes["itemMeshes"][0]["meshes"][0]["vertices"][1][0] = 1e39; },
     "Tuning/ItemMeshes.json", "itemMeshes[0] mesh 0 vertices", "element 1 is not a vector [x, y, z]"},
};

// Names each case after its row, so a failure shows up as DuplicateShopId and not as a bare index.
INSTANTIATE_TEST_SUITE_P(Cases, BoardTuningRefusalTest, testing::ValuesIn(kRefusals),
                         [](const testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

}  // namespace
