/*
 * Builds a small, complete set of tuning documents in memory and reads it into a BoardTuning. A
 * test constructs the set, changes single values through Item or the length of a ladder through
 * Ladder, and then calls ReadDocuments to see what becomes of it.
 */
#include "support/game/board/tuning/BoardTuningDocuments.h"

#include <vector>

#include "game/core/TuningFile.h"

namespace testing_support {

using Json = nlohmann::json;

BoardTuningDocuments::BoardTuningDocuments() {
    // The item types and colour names used here have to match the entries in the meshes and
    // colours below. Only beta gives upgradeCostExpMult and minUnlockReq, so the sample has a shop
    // with them and one without.
    shops = Json::parse(R"({"shops": [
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
    // One triangle per item type, its numbers being positions in the vertex list. The shield lists
    // its corners in the opposite order, 0, 2, 1.
    meshes = Json::parse(R"({"itemMeshes": [
        {"itemType": "Dagger", "meshes": [{"name": "d", "vertices": [[0,0,0],[1,0,0],[0,1,0]], "triangles": [0,1,2]}]},
        {"itemType": "Hat", "meshes": [{"name": "h", "vertices": [[0,0,0],[1,0,0],[0,1,0]], "triangles": [0,1,2]}]},
        {"itemType": "Shield", "meshes": [{"name": "s", "vertices": [[0,0,0],[1,0,0],[0,1,0]], "triangles": [0,2,1]}]}]})");
    // Red's glow has four components and Blue's has three, so both lengths occur.
    colours = Json::parse(R"({
        "colourWrappers": [
            {"colourID": "Red", "mainColour": [1,0,0], "detailColour": [0.5,0,0], "glowColour": [1,0.5,0.5,0.5], "mainValue": 0.5},
            {"colourID": "Blue", "mainColour": [0,0,1], "detailColour": [0,0,0.5], "glowColour": [0.5,0.5,1], "mainValue": 0.25}],
        "secondaryWrappers": [
            {"colourID": "Gold", "colour": [1,0.8,0.2], "bandingValue": 0.75},
            {"colourID": "Silver", "colour": [0.8,0.8,0.8], "bandingValue": 0.5}]})");
    board = Json::parse(R"({"slotCount": 12, "maxSpawnTime": 5})");
}

// The four files share one type, so the compiler would not notice two of them swapped in the call
// to Read. The documents are const here, so a test can edit its set and read it again.
std::optional<BoardTuning> ReadDocuments(const BoardTuningDocuments& documents) {
    TuningFile shops("Shops", documents.shops);
    TuningFile meshes("ItemMeshes", documents.meshes);
    TuningFile colours("ItemColours", documents.colours);
    TuningFile board("Board", documents.board);
    return BoardTuning::Read(shops, meshes, colours, board);
}

// On a non-const document, operator[] grows an array instead of failing: item 5 of alpha's three
// items would add nulls at 3, 4 and 5. Stay within the list unless that is wanted.
Json& Item(BoardTuningDocuments& d, int shop, int item) { return d.shops["shops"][shop]["shopItems"][item]; }

// The copies are made before the old list is replaced, so the first item can safely come from that
// same list. A length of 3 gives three Oak Hats, and 0 an empty list.
void Ladder(BoardTuningDocuments& d, std::size_t items) {
    d.shops["shops"][1]["shopItems"] = Json(std::vector<Json>(items, Item(d, 1, 0)));
}

}  // namespace testing_support
