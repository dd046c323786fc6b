// The tuning tables of assets/Tuning as their readers find them on disk: the first byte picks
// the table, the rest replaces that file for one read by the table's loader (the other tables
// stay the shipped ones). A loader must refuse what it cannot use with a logged reason, and
// nothing may escape it.

#include <array>
#include <cstdint>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/io/Files.h"
#include "game/board/tuning/BoardTuning.h"
#include "game/board/visuals/ColourHelper.h"
#include "game/core/TuningFile.h"
#include "game/progression/AchievementTuning.h"
#include "game/progression/EpicUpgradeController.h"
#include "game/progression/RuneManager.h"
#include "game/progression/SoulGemShopItems.h"
#include "game/progression/UpgradeSlot.h"
#include "support/FuzzWorld.h"

namespace {

struct Table {
    const char* name;
    std::function<void()> load;
};

// A shipped table, parsed once; a copy is handed to each read.
TuningFile ShippedTable(const char* name) {
    static std::map<std::string, TuningFile> parsed;
    auto found = parsed.find(name);
    if (found == parsed.end()) found = parsed.emplace(name, TuningFile(name)).first;
    return found->second;
}

constexpr std::array<const char*, 4> BoardTables{"Shops", "ItemMeshes", "ItemColours", "Board"};

// The board's four tables as BoardTuning::Load reads them, the fuzzed one from disk.
template <std::size_t fuzzed>
void LoadBoard() {
    const auto file = [](std::size_t i) {
        return i == fuzzed ? TuningFile(BoardTables[i]) : ShippedTable(BoardTables[i]);
    };
    TuningFile shops = file(0), meshes = file(1), colours = file(2), board = file(3);
    (void)BoardTuning::Read(shops, meshes, colours, board);
}

void LoadAchievements() { (void)AchievementTuning::Load(); }
void LoadSoulGemShop() { (void)SoulGemShopItems::Load(); }

// The readers that log their own problems, as the scene's builders call them.
template <auto read>
void ReadOne(const char* name) {
    TuningFile file(name);
    (void)read(file);
}

// The shipped Board.json's forge, whose spawn time the speed row must agree with.
constexpr float ShippedMaxSpawnTime = 5.0f;

void ReadUpgradeRows() {
    TuningFile file("Upgrades");
    (void)UpgradeSlot::ReadRows(file, ShippedMaxSpawnTime);
}

void LoadTierColours() {
    static ColourHelper* colours = new ColourHelper();  // kept for the run, as the world
    colours->LoadTierColours();
}

const std::array<Table, 11> Tables{{
    {BoardTables[0], LoadBoard<0>},
    {BoardTables[1], LoadBoard<1>},
    {BoardTables[2], LoadBoard<2>},
    {BoardTables[3], LoadBoard<3>},
    {"Statistics", LoadAchievements},
    {"Achievements", LoadAchievements},
    {"SoulGemShop", LoadSoulGemShop},
    {"Runes", [] { ReadOne<RuneManager::ReadTemplates>("Runes"); }},
    {"Upgrades", [] { ReadUpgradeRows(); }},
    {"GemStore", [] { ReadOne<EpicUpgradeController::ReadItems>("GemStore"); }},
    {"TierColours", LoadTierColours},
}};

std::filesystem::path PathOf(const Table& table) {
    return fuzzing::FuzzWorld::Get().ProgramFolder() / "assets" / "Tuning" / (std::string(table.name) + ".json");
}

// The table as shipped, read once.
const std::string& Shipped(const Table& table) {
    static std::map<std::string, std::string> shipped;
    auto found = shipped.find(table.name);
    if (found != shipped.end()) return found->second;
    const std::optional<std::string> text = engine::ReadFileText(PathOf(table));
    if (!text) fuzzing::Fail("The shipped table is missing:", PathOf(table).string());
    return shipped.emplace(table.name, *text).first->second;
}

void Put(const std::filesystem::path& path, std::string_view text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(text.data(), static_cast<std::streamsize>(text.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::FuzzWorld& world = fuzzing::FuzzWorld::Get();
    if (size == 0) return 0;
    const Table& table = Tables[data[0] % Tables.size()];
    const std::filesystem::path path = PathOf(table);
    const std::string& shipped = Shipped(table);
    world.BeginInput();
    Put(path, fuzzing::AsText(data + 1, size - 1));
    const TuningFile probe(table.name);
    table.load();
    Put(path, shipped);
    if (probe.Refused() && !world.Logged(probe.Label()))
        fuzzing::Fail("A table that does not read was not refused with its name:", probe.Problems().front());
    return 0;
}
