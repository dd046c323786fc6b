/*
 * Cross-checks the finished tuning table, where whether one entry is right depends on others, and
 * reports problems through the TuningFile that holds the entry. Validate runs the key check once
 * over the whole shop list, then the item and unlock checks shop by shop, then the mesh, paint and
 * board checks. The checks share only the read-only tuning and the files they refuse into, and
 * none stops the next, so one run can gather problems from several files. Nothing is returned: the
 * outcome lies in the refusals.
 */
#include "game/board/tuning/BoardTuningValidator.h"

#include <cmath>
#include <map>
#include <set>
#include <string>

#include "game/board/tuning/ShopKeys.h"
#include "game/core/EnumNames.h"
#include "game/core/TuningFile.h"

namespace {

// Labels a shop by position and id, such as shops[1] "smith", so that shops with an empty or
// repeated id can still be told apart. The index must be within the list.
std::string ShopEntry(const BoardTuning& tuning, std::size_t index) {
    return "shops[" + std::to_string(index) + "] \"" + tuning.shops[index].id + "\"";
}

// Every key a shop writes, to the entry that owns it. A repeated id is refused as such; any
// other key met twice is a collision.
void CheckShopKeys(const BoardTuning& tuning, TuningFile& shops) {
    std::map<std::string, std::size_t> firstWithId;
    std::map<std::string, std::string> owners;
    // The global keys go in first, so a shop that meets one is the side refused. A shop with id
    // "time" would write "time" + "Left" = "timeLeft", which the board already uses.
    for (std::string_view key : GlobalBoardKeys) owners.emplace(std::string(key), "the board's global key");
    for (std::size_t s = 0; s < tuning.shops.size(); ++s) {
        const std::string& id = tuning.shops[s].id;
        if (id.empty()) {
            shops.Refuse(ShopEntry(tuning, s), "the shop id is empty");
            // An empty id is not recorded, so a second empty one gets this same message instead of
            // being called a duplicate.
            continue;
        }
        if (auto [first, added] = firstWithId.emplace(id, s); !added) {
            shops.Refuse(ShopEntry(tuning, s), "duplicate shop id (first in " + ShopEntry(tuning, first->second) + ")");
            // A repeated id would meet all its keys again, so it stops here with one refusal
            // instead of one for every suffix.
            continue;
        }
        for (std::string_view suffix : ShopKeySuffixes) {
            const std::string key = id + std::string(suffix);
            // emplace leaves an existing owner in place, so the message names whoever claimed the
            // key first. Ids "A" and "AMax" differ, yet "A" + "Max" equals "AMax" + "" and is
            // refused here.
            if (auto [owner, added] = owners.emplace(key, ShopEntry(tuning, s)); !added)
                shops.Refuse(ShopEntry(tuning, s), "save key \"" + key + "\" collides with " + owner->second);
        }
    }
}

// Collects the types and colours that can be drawn, then looks up every item of shop s in them.
// The index s must be valid.
void CheckItems(const BoardTuning& tuning, std::size_t s, TuningFile& shops) {
    std::set<ItemType> meshed;
    // A type listed without meshes counts as missing, because ItemMeshes::GetMesh returns null for
    // it.
    for (const ItemMeshes& entry : tuning.itemMeshes)
        if (!entry.meshes.empty()) meshed.insert(entry.itemType);
    std::set<ItemColour> painted;
    for (const ItemColourWrapper& wrapper : tuning.colourWrappers) painted.insert(wrapper.colourID);
    std::set<SecondaryColour> banded;
    for (const SecondaryColourWrapper& wrapper : tuning.secondaryWrappers) banded.insert(wrapper.colourID);

    const ForgeShop& shop = tuning.shops[s];
    if (shop.shopItems.empty()) shops.Refuse(ShopEntry(tuning, s), "the item ladder is empty");
    if (shop.shopItems.size() > BoardTuningValidator::MaximumLadderLength) {
        shops.Refuse(ShopEntry(tuning, s), "the item ladder holds " + std::to_string(shop.shopItems.size()) +
                                               " items, more than " +
                                               std::to_string(BoardTuningValidator::MaximumLadderLength));
        // Leaves before the item loop, so an oversized ladder gives one refusal and not thousands.
        // A ladder of 1000 items passes, 1001 does not.
        return;
    }
    for (std::size_t i = 0; i < shop.shopItems.size(); ++i) {
        const ItemData& item = shop.shopItems[i];
        const std::string entry = ShopEntry(tuning, s) + " item " + std::to_string(i) + " \"" + item.itemName + "\"";
        if (item.itemName.empty()) shops.Refuse(entry, "the item has no name");
        // Only a negative index is refused. One past the end is accepted because GetMesh falls
        // back to the type's last mesh.
        if (!meshed.contains(item.itemType) || item.meshIndex < 0)
            shops.Refuse(entry, "no mesh for " + std::string(EnumName(ItemTypeNames, item.itemType)) + " mesh " +
                                    std::to_string(item.meshIndex));
        if (!painted.contains(item.mainColour))
            shops.Refuse(entry, "no colour for " + std::string(EnumName(ItemColourNames, item.mainColour)));
        if (!banded.contains(item.bandingColour))
            shops.Refuse(entry,
                         "no banding colour for " + std::string(EnumName(SecondaryColourNames, item.bandingColour)));
    }
}

// Shop 0 is always open; every other shop needs an existing other shop whose ladder reaches
// the level asked for, or it could never be unlocked.
void CheckUnlock(const BoardTuning& tuning, std::size_t s, TuningFile& shops) {
    const ForgeShop& shop = tuning.shops[s];
    // NaN compares false with zero and infinity is above it, so the finite test is needed to catch
    // both.
    if (!std::isfinite(shop.unlockCost) || shop.unlockCost < 0)
        shops.Refuse(ShopEntry(tuning, s), "unlockCost is below zero");
    // The first shop's cost is still checked above, but its shopReqToUnlock and minUnlockReq are
    // ignored.
    if (s == 0) return;
    const int required = shop.shopReqToUnlock;
    // This range test has to come before the required shop is used as an index below.
    if (required < 0 || static_cast<std::size_t>(required) >= tuning.shops.size() ||
        static_cast<std::size_t>(required) == s) {
        shops.Refuse(ShopEntry(tuning, s), "shopReqToUnlock " + std::to_string(required) + " is not another shop");
        return;
    }
    const auto levels = static_cast<int>(tuning.shops[static_cast<std::size_t>(required)].shopItems.size());
    // Levels count from 0: with ten items the last level is 9, so minUnlockReq 9 passes and 10 is
    // refused. An empty required ladder gives -1, which refuses even 0; the signed cast above
    // makes that work.
    if (shop.minUnlockReq > levels - 1)
        shops.Refuse(ShopEntry(tuning, s), "minUnlockReq " + std::to_string(shop.minUnlockReq) +
                                               " is past the last level of " +
                                               ShopEntry(tuning, static_cast<std::size_t>(required)));
}

void CheckMeshes(const BoardTuning& tuning, TuningFile& meshes) {
    std::set<ItemType> seen;
    for (std::size_t e = 0; e < tuning.itemMeshes.size(); ++e) {
        const ItemMeshes& entry = tuning.itemMeshes[e];
        const std::string name =
            "itemMeshes[" + std::to_string(e) + "] " + std::string(EnumName(ItemTypeNames, entry.itemType));
        // ItemVisuals keeps the first entry of a type, so a second would never be shown. Its
        // meshes are still checked below.
        if (!seen.insert(entry.itemType).second) meshes.Refuse(name, "the item type is listed twice");
        for (std::size_t m = 0; m < entry.meshes.size(); ++m) {
            // The pointer is dereferenced directly, so the list must hold no null mesh.
            const engine::Mesh& mesh = *entry.meshes[m];
            const auto count = static_cast<int>(mesh.vertices.size());
            const bool indexesFit = std::all_of(mesh.triangles.begin(), mesh.triangles.end(),
                                                [count](int corner) { return corner >= 0 && corner < count; });
            // all_of is true for an empty list, hence the separate empty test. With four vertices,
            // six corners numbered 0 to 3 pass; a seventh corner or a corner numbered 4 is
            // refused.
            if (mesh.triangles.empty() || mesh.triangles.size() % 3 != 0 || !indexesFit)
                meshes.Refuse(name + " mesh " + std::to_string(m),
                              "triangles must be whole triangles over existing vertices");
            // Vertex colours are optional: an empty list passes.
            if (!mesh.colors.empty() && mesh.colors.size() != mesh.vertices.size())
                meshes.Refuse(name + " mesh " + std::to_string(m), "colours must be one per vertex");
        }
    }
}

// Serves both paint lists. Id is named by the caller because it cannot be deduced, while N follows
// from the name array; `list` is only the label used in the refusal.
template <class Wrapper, class Id, std::size_t N>
void CheckPaints(const std::vector<Wrapper>& wrappers, std::string_view list,
                 const std::array<std::string_view, N>& names, TuningFile& colours) {
    std::set<Id> seen;
    for (std::size_t w = 0; w < wrappers.size(); ++w)
        if (!seen.insert(wrappers[w].colourID).second)
            colours.Refuse(
                std::string(list) + "[" + std::to_string(w) + "] " + std::string(EnumName(names, wrappers[w].colourID)),
                "the colour is listed twice");
}

void CheckBoard(const BoardTuning& tuning, TuningFile& board) {
    // Both limits are allowed values: 12 and 64 slots pass, 11 and 65 do not.
    if (tuning.slotCount < BoardTuningValidator::MinimumSlotCount)
        board.Refuse("slotCount", "the board needs at least " + std::to_string(BoardTuningValidator::MinimumSlotCount) +
                                      " slots, not " + std::to_string(tuning.slotCount));
    if (tuning.slotCount > BoardTuningValidator::MaximumSlotCount)
        board.Refuse("slotCount", "the board takes at most " + std::to_string(BoardTuningValidator::MaximumSlotCount) +
                                      " slots, not " + std::to_string(tuning.slotCount));
    // A maxSpawnTime of 6 leaves 6 - 0.1 x 49 = 1.1 seconds and passes; 4.5 leaves -0.4 and is
    // refused.
    const float fastest = tuning.maxSpawnTime - BoardTuningValidator::SpawnTimeStep *
                                                    static_cast<float>(BoardTuningValidator::FastestSpeedLevel);
    // Infinity less 4.9 is still above zero, so the finite test is needed as well.
    if (!(std::isfinite(tuning.maxSpawnTime) && fastest > 0.0f))
        board.Refuse("maxSpawnTime", "the fastest forge's spawn time (maxSpawnTime - 0.1 x 49 = " +
                                         std::to_string(fastest) + ") is not above zero");
}

}  // namespace

void BoardTuningValidator::Validate(const BoardTuning& tuning, TuningFile& shops, TuningFile& meshes,
                                    TuningFile& colours, TuningFile& board) {
    // An empty list does not end the run: the shop loop is simply skipped and the other files are
    // still checked.
    if (tuning.shops.empty()) shops.Refuse("shops", "the list is empty");
    CheckShopKeys(tuning, shops);
    for (std::size_t s = 0; s < tuning.shops.size(); ++s) {
        CheckItems(tuning, s, shops);
        CheckUnlock(tuning, s, shops);
    }
    CheckMeshes(tuning, meshes);
    CheckPaints<ItemColourWrapper, ItemColour>(tuning.colourWrappers, "colourWrappers", ItemColourNames, colours);
    CheckPaints<SecondaryColourWrapper, SecondaryColour>(tuning.secondaryWrappers, "secondaryWrappers",
                                                         SecondaryColourNames, colours);
    CheckBoard(tuning, board);
}
