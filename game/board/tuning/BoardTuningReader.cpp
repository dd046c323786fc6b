/*
 * Turns the JSON of the tuning files into the board's data structures. Each list reader passes a
 * function for one entry to ReadList, and nested data, such as a shop's items or a type's meshes,
 * is read by further helpers. A label travels down with the JSON and grows more precise at each
 * level, so that a problem can be tied to its place. Relations between tables, such as whether a
 * mesh index has a mesh, are not checked here.
 */
#include "game/board/tuning/BoardTuningReader.h"

#include <memory>
#include <string>

#include "game/board/visuals/ItemColour.h"
#include "game/board/visuals/ItemType.h"
#include "game/core/TuningFile.h"

namespace {

using Json = TuningFile::Json;

ItemData ReadItem(TuningFile& file, const Json& json, const std::string& entry) {
    ItemData item;
    item.itemName = file.String(json, "itemName", entry);
    item.itemType = file.Enum<ItemType>(json, "itemType", entry, ItemTypeNames);
    item.meshIndex = file.Int(json, "meshIndex", entry);
    item.mainColour = file.Enum<ItemColour>(json, "mainColour", entry, ItemColourNames);
    item.bandingColour = file.Enum<SecondaryColour>(json, "bandingColour", entry, SecondaryColourNames);
    return item;
}

ForgeShop ReadShop(TuningFile& file, const Json& json, const std::string& entry) {
    ForgeShop shop;
    shop.id = file.String(json, "id", entry);
    // The id is read first because the labels of the later fields contain it. For an entry
    // labelled E with the id smith the label is E "smith", and its third item is labelled E
    // "smith" item 2.
    const std::string named = entry + " \"" + shop.id + "\"";
    shop.displayName = file.String(json, "displayName", named);
    shop.backgroundImage = file.String(json, "backgroundImage", named);
    shop.incomeStartIndex = file.Int(json, "incomeStartIndex", named);
    shop.upgradeCostStart = file.Int(json, "upgradeCostStart", named);
    shop.upgradeCostExpMult = file.Float(json, "upgradeCostExpMult", named, 1.0f);
    shop.unlockCost = file.Double(json, "unlockCost", named);
    shop.shopReqToUnlock = file.Int(json, "shopReqToUnlock", named);
    shop.minUnlockReq = file.Int(json, "minUnlockReq", named, 50);
    const Json& items = file.Array(json, "shopItems", named);
    // Items are appended in file order, which sets their index within the shop.
    for (std::size_t i = 0; i < items.size(); ++i)
        shop.shopItems.push_back(ReadItem(file, items[i], named + " item " + std::to_string(i)));
    return shop;
}

engine::MeshPtr ReadMesh(TuningFile& file, const Json& json, const std::string& entry) {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = file.String(json, "name", entry);
    const Json& vertices = file.Array(json, "vertices", entry);
    for (std::size_t i = 0; i < vertices.size(); ++i)
        mesh->vertices.push_back(file.VectorAt(vertices, i, entry + " vertices"));
    const Json& triangles = file.Array(json, "triangles", entry);
    // Triangles are a flat list of integers, unlike the vertices, where each element is a whole
    // vector.
    for (std::size_t i = 0; i < triangles.size(); ++i)
        mesh->triangles.push_back(file.IntAt(triangles, i, entry + " triangles"));
    // Optional: which paint each vertex takes.
    if (!json.contains("colours")) return mesh;
    const Json& colours = file.Array(json, "colours", entry);
    for (std::size_t i = 0; i < colours.size(); ++i) {
        const engine::Vector3 colour = file.VectorAt(colours, i, entry + " colours");
        // The file gives three components per colour and alpha is fixed at 1, so (1, 0.5, 0)
        // becomes (1, 0.5, 0, 1).
        mesh->colors.push_back({colour.x, colour.y, colour.z, 1.0f});
    }
    return mesh;
}

ItemMeshes ReadItemMeshesEntry(TuningFile& file, const Json& json, const std::string& entry) {
    ItemMeshes entryMeshes;
    entryMeshes.itemType = file.Enum<ItemType>(json, "itemType", entry, ItemTypeNames);
    entryMeshes.targetScale = file.Vector(json, "targetScale", entry, engine::Vector3::One());
    const Json& meshes = file.Array(json, "meshes", entry);
    // Meshes are appended in file order, so moving one in the file changes the index it is found
    // under.
    for (std::size_t i = 0; i < meshes.size(); ++i)
        entryMeshes.meshes.push_back(ReadMesh(file, meshes[i], entry + " mesh " + std::to_string(i)));
    return entryMeshes;
}

}  // namespace

std::vector<ForgeShop> BoardTuningReader::ReadShops(TuningFile& file) {
    return file.ReadList<ForgeShop>("shops", ReadShop);
}

std::vector<ItemMeshes> BoardTuningReader::ReadItemMeshes(TuningFile& file) {
    return file.ReadList<ItemMeshes>("itemMeshes", ReadItemMeshesEntry);
}

std::vector<ItemColourWrapper> BoardTuningReader::ReadColourWrappers(TuningFile& file) {
    // The lambda takes the file as a parameter instead of capturing it, which gives it the same
    // shape as ReadShop.
    return file.ReadList<ItemColourWrapper>(
        "colourWrappers", [](TuningFile& f, const Json& json, const std::string& entry) {
            ItemColourWrapper wrapper;
            wrapper.colourID = f.Enum<ItemColour>(json, "colourID", entry, ItemColourNames);
            wrapper.mainColour = f.Colour(json, "mainColour", entry);
            wrapper.detailColour = f.Colour(json, "detailColour", entry);
            wrapper.glowColour = f.Colour(json, "glowColour", entry);
            wrapper.mainValue = f.Float(json, "mainValue", entry);
            return wrapper;
        });
}

std::vector<SecondaryColourWrapper> BoardTuningReader::ReadSecondaryWrappers(TuningFile& file) {
    // A second list in the file that also holds the colour wrappers, found by its own key and
    // using the secondary colour names.
    return file.ReadList<SecondaryColourWrapper>(
        "secondaryWrappers", [](TuningFile& f, const Json& json, const std::string& entry) {
            SecondaryColourWrapper wrapper;
            wrapper.colourID = f.Enum<SecondaryColour>(json, "colourID", entry, SecondaryColourNames);
            wrapper.colour = f.Colour(json, "colour", entry);
            wrapper.bandingValue = f.Float(json, "bandingValue", entry);
            return wrapper;
        });
}

// The board file holds single values instead of a list, so they are read from its root under a
// fixed label. Only these two fields of the tuning are written; the lists already read into it
// stay as they are.
void BoardTuningReader::ReadBoard(TuningFile& file, BoardTuning& tuning) {
    tuning.slotCount = file.Int(file.Root(), "slotCount", "board");
    tuning.maxSpawnTime = file.Float(file.Root(), "maxSpawnTime", "board");
}
