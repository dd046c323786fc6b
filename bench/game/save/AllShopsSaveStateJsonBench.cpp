// The save state a cloud upload would send once every shop is unlocked and played: the shipped
// game scene plays each shop with a full board, saves, and every save value goes into one
// "saveStateEntries" map, each entry with its type name, as the project's encoder writes it.
// Timed with the project's codec beside nlohmann-json and RapidJSON (bench/framework/JsonPeers.h);
// the goal is the project's codec at least as fast as RapidJSON both ways.

#include <string>

#include "bench/framework/JsonPeers.h"
#include "bench/game/board/GameSceneBench.h"
#include "engine/reflection/ValueShape.h"
#include "framework/save/SaveManager.h"
#include "framework/serialization/BoxedValue.h"
#include "framework/serialization/ValueEncoder.h"
#include "game/board/CenterToObject.h"
#include "game/board/MergeManager.h"

namespace {

using namespace Vorn::Serialization;
using SaveStateEntries = Vorn::OrderedMap<std::string, BoxedValue>;

void PlayEveryShop() {
    MergeManager& board = *MergeManager::Instance();
    const int shops = static_cast<int>(board.GetForgeShops().size());
    for (int shop = 0; shop < shops; ++shop) {
        board.UnlockShop(shop);
        board.SelectShop(shop, false);
        for (std::size_t i = 0; i < board.allSlots.size(); ++i)
            board.allSlots[i]->SetupAtIndex(static_cast<int>((i + static_cast<std::size_t>(shop)) % 8), false);
        gamescenebench::GameSceneRun::Frames(60);
    }
    Vorn::Save::SaveManager::SaveAll();
    gamescenebench::GameSceneRun::Frames(2);
}

JsonValue CurrentSaveState() {
    SaveStateEntries entries;
    for (const auto& [key, saveValue] : Vorn::Save::SaveManager::AllSaveValueInstancesLookup()) {
        BoxedValue boxed;
        if (saveValue->TryGetValueAsObject(boxed)) entries.Set(key, std::move(boxed));
    }
    ValueEncoder encoder;
    JsonObject state;
    state.Set("saveStateEntries", encoder.EncodeRoot(engine::ValueShapeOf<SaveStateEntries>(), &entries).Value());
    return JsonValue(std::move(state));
}

JsonValue AllShopsSaveState() {
    gamescenebench::GameSceneRun run;
    PlayEveryShop();
    return CurrentSaveState();
}

const jsonpeers::Document& TheDocument() {
    static const jsonpeers::Document document(AllShopsSaveState());
    return document;
}

const bool registered = jsonpeers::RegisterDocument("AllShopsSaveState", TheDocument);

}  // namespace
