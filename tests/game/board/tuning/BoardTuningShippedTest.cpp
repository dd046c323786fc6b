#include "game/board/tuning/BoardTuning.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "game/localisation/LocalisationManager.h"
#include "game/localisation/TranslationSheet.h"
#include "support/game/board/tuning/BoardTuningDocuments.h"

namespace {

using testing_support::BoardTuningTest;

// The shipped tables: five shops or more, each next shop reachable, a board of twelve slots or more.
TEST_F(BoardTuningTest, TheShippedTuningIsAccepted) {
    auto tuning = BoardTuning::Load();
    ASSERT_TRUE(tuning) << (CapturedLog().empty() ? "" : CapturedLog().front().message);
    EXPECT_GE(tuning->shops.size(), 5u);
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
        auto row = std::find_if(sheet->Translations.begin(), sheet->Translations.end(),
                                [&](const LocalisationItem& item) { return item.Key == shop.displayName; });
        ASSERT_NE(row, sheet->Translations.end()) << shop.id << ": no row " << shop.displayName;
        for (engine::SystemLanguage language : LocalisationManager::ImportedLanguages)
            EXPECT_FALSE(row->Column(language)->empty()) << shop.displayName << " " << static_cast<int>(language);
    }
}

}  // namespace
