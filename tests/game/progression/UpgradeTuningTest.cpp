// The tuning tables of the upgrade rows and the gem store: the shipped ones, and refusals.
#include <gtest/gtest.h>

#include <set>

#include "game/board/tuning/BoardTuning.h"
#include "game/core/TuningFile.h"
#include "game/localisation/TranslationSheet.h"
#include "game/progression/EpicUpgradeController.h"
#include "game/progression/UpgradeSlot.h"
#include "support/EngineTest.h"

namespace {

using Json = TuningFile::Json;

// Builds small tables in memory, so the readers can be tried on faults without touching the
// shipped files. A TuningFile made from a name alone reads the shipped table; one given Json as
// well uses that instead.
class UpgradeTuningTest : public testing_support::EngineTest {
protected:
    // An unreadable sheet yields an empty set, so the lookups in the test fail instead of
    // dereferencing an empty optional.
    static std::set<std::string> SheetKeys() {
        std::set<std::string> keys;
        const std::optional<LocCollection> sheet = TranslationSheet::Read(TranslationSheet::ShippedPath());
        if (sheet)
            for (const LocalisationItem& row : sheet->Translations) keys.insert(row.Key);
        return keys;
    }
    static Json Row(const char* upgrade, double baseValue, double multiplier) {
        return Json{
            {"upgrade", upgrade}, {"descriptionFormat", "k"}, {"baseValue", baseValue}, {"multiplier", multiplier}};
    }
    // Five rows in order, the speed row with the given numbers.
    static Json Rows(double speedBase, double speedStep) {
        Json rows = Json::array();
        // Converting one side to std::string makes this compare characters; two const char
        // pointers would compare addresses. The other rows can keep base 0 and step 1, as the
        // spawn time rule concerns speed alone.
        for (const char* name : {"forge", "speed", "gem", "double", "levelBoost"})
            rows.push_back(name == std::string("speed") ? Row(name, speedBase, speedStep) : Row(name, 0, 1));
        return Json{{"rows", rows}};
    }
    // A complete row the reader accepts. displayCurrency is left out, and a row without it reads
    // as false.
    static Json Item() {
        return Json{{"id", "gold2hrs"},       {"title", "store_gold2hrs"}, {"gemCost", 20},
                    {"description", "d"},     {"formatDescription", true}, {"format", "2hrs"},
                    {"currencyType", "Gold"}, {"grant", "hoursOfIncome"},  {"grantAmount", 2}};
    }
};

TEST_F(UpgradeTuningTest, TheShippedTablesAreAcceptedAndEveryTextTheyNameIsInTheSheet) {
    const std::set<std::string> keys = SheetKeys();
    // The board's table is loaded first because ReadRows needs its maxSpawnTime to check the speed
    // row.
    const std::optional<BoardTuning> board = BoardTuning::Load();
    ASSERT_TRUE(board);
    TuningFile rowsFile("Upgrades");
    const auto rows = UpgradeSlot::ReadRows(rowsFile, board->maxSpawnTime);
    ASSERT_TRUE(rows);
    for (const UpgradeSlot& row : *rows) EXPECT_TRUE(keys.contains(row.descriptionFormat)) << row.descriptionFormat;

    TuningFile storeFile("GemStore");
    const std::vector<EpicUpgradeRow> items = EpicUpgradeController::ReadItems(storeFile);
    // ReadItems reports a refusal as an empty list, so without this check the loop below would
    // pass without looking at anything.
    ASSERT_FALSE(items.empty());
    for (const EpicUpgradeRow& item : items) {
        EXPECT_TRUE(keys.contains(item.title)) << item.title;
        EXPECT_TRUE(keys.contains(item.item.description)) << item.item.description;
    }
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(UpgradeTuningTest, AStoreRowIsReadWithItsGrant) {
    TuningFile file("GemStore", Json{{"items", Json::array({Item()})}});
    const std::vector<EpicUpgradeRow> rows = EpicUpgradeController::ReadItems(file);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].item.id, "gold2hrs");
    EXPECT_EQ(rows[0].item.gemCost, 20);
    EXPECT_TRUE(rows[0].item.formatDescription);
    EXPECT_EQ(rows[0].item.format, "2hrs");
    EXPECT_FALSE(rows[0].item.displayCurrency);
    EXPECT_EQ(rows[0].item.currencyType, Currency::Gold);
    EXPECT_EQ(rows[0].grant.kind, EpicUpgradeGrant::Kind::HoursOfIncome);
    EXPECT_EQ(rows[0].grant.amount, 2);
}

TEST_F(UpgradeTuningTest, AStoreTableWithAFaultyRowIsRefusedWhole) {
    const struct {
        const char* name;
        const char* key;
        Json value;
    } faults[] = {
        {"free item", "gemCost", 0},
        {"unknown grant", "grant", "everything"},
        {"grant of nothing", "grantAmount", 0},
        {"flag as text", "formatDescription", "yes"},
        {"unknown currency", "currencyType", "Silver"},
        {"empty id", "id", ""},
    };
    for (const auto& fault : faults) {
        Json faulty = Item();
        faulty[fault.key] = fault.value;
        TuningFile file("GemStore", Json{{"items", Json::array({Item(), faulty})}});
        // Captured messages are cleared for each fault, so one from the round before cannot
        // satisfy the check.
        engine::Log::ClearCaptured();
        EXPECT_TRUE(EpicUpgradeController::ReadItems(file).empty()) << fault.name;
        EXPECT_TRUE(LogContains("gem store has no items")) << fault.name;
    }
    // Each row is acceptable alone; it is the repeated id that gets the table refused.
    TuningFile twice("GemStore", Json{{"items", Json::array({Item(), Item()})}});
    EXPECT_TRUE(EpicUpgradeController::ReadItems(twice).empty());
    EXPECT_TRUE(LogContains("id \"gold2hrs\" is taken"));
}

TEST_F(UpgradeTuningTest, UpgradeRowsMustNameTheirUpgradesInOrder) {
    // The reader compares the name in each row with the upgrade expected at that place. With speed
    // and gem exchanged, it reports gem in the second place instead of sorting the rows.
    Json rows = Json::array();
    for (const char* name : {"forge", "gem", "speed", "double", "levelBoost"}) rows.push_back(Row(name, 0, 1));
    TuningFile swapped("Upgrades", Json{{"rows", rows}});
    EXPECT_FALSE(UpgradeSlot::ReadRows(swapped, 5));
    EXPECT_TRUE(LogContains("\"upgrade\" is \"gem\" where \"speed\" belongs"));

    // The end of the range is exclusive: indexes 1 and 2 go, leaving forge, double and levelBoost.
    // The count is reported even though double now stands in speed's place.
    rows.erase(rows.begin() + 1, rows.begin() + 3);
    TuningFile short3("Upgrades", Json{{"rows", rows}});
    EXPECT_FALSE(UpgradeSlot::ReadRows(short3, 5));
    EXPECT_TRUE(LogContains("holds 3 rows; the upgrades need 5"));
}

// The speed row's description and the forge's spawn time come from two tables; a row that would
// tell the player another spawn time than the forge's is refused.
TEST_F(UpgradeTuningTest, TheSpeedRowMustSayTheForgesSpawnTime) {
    // The row's base must equal maxSpawnTime and its step must be -0.1, the time the forge gains
    // per level. With -0.2 the first level would still read 5 correctly, but the second would say
    // 4.8 where the forge takes 4.9.
    const struct {
        const char* name;
        double base, step;
        float maxSpawnTime;
        bool accepted;
    } cases[] = {
        {"both from one forge", 5, -0.1, 5, true},
        {"a slower forge, told", 8, -0.1, 8, true},
        {"the forge made slower, the row not", 5, -0.1, 8, false},
        {"another step per level", 5, -0.2, 5, false},
        {"a step of the wrong sign", 5, 0.1, 5, false},
    };
    for (const auto& c : cases) {
        engine::Log::ClearCaptured();
        TuningFile file("Upgrades", Rows(c.base, c.step));
        EXPECT_EQ(UpgradeSlot::ReadRows(file, c.maxSpawnTime).has_value(), c.accepted) << c.name;
        EXPECT_EQ(LogContains("where the forge spawns every"), !c.accepted) << c.name;
    }
    TuningFile slower("Upgrades", Rows(5, -0.1));
    engine::Log::ClearCaptured();
    UpgradeSlot::ReadRows(slower, 8);
    // Rows are numbered from zero, so rows[1] is speed, while levels are counted from one as on
    // screen: level 1 is the base value 5.
    EXPECT_TRUE(
        LogContains("rows[1]: says 5 seconds at level 1 where the forge spawns every 8 (the board's "
                    "maxSpawnTime is 8)"));
}

}  // namespace
