/*
 * Checks how save values are kept apart by variant: an owner's id is appended to each base key,
 * and the ids in use are stored per owning type under a key of their own. The tests load a scene
 * of owners through StartWith, then look at the keys, the manager's lookups and the stored id
 * list. Restarts show which variants come back from the store before a scene has made an owner.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectSearch.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/save/SaveManager.h"
#include "support/framework/save/SaveFixture.h"

namespace {

using engine::GameObject;
using engine::PlayerPrefs;
using testing_support::SaveFixture;
using testing_support::VariantOwner;
using namespace Vorn::Save;

class SaveVariantTest : public SaveFixture {
protected:
    // Loads a scene of one owner per variant id; returns the variant-id text the start left.
    std::string StartWith(std::vector<std::string> variants) {
        std::string idsAtStart;
        // The ids are read before the first owner is created, because new owners add theirs to the
        // stored text. The local is captured by reference, which relies on LoadNow running this
        // callback before it returns.
        AddScene("Scores", [&idsAtStart, variants](engine::Scene&) {
            idsAtStart = PlayerPrefs::GetString(std::string(SaveManager::EstablishedVariantIdsByTypeSaveKey));
            for (const std::string& variant : variants)
                GameObject::Create("Owner" + variant)->AddComponent<VariantOwner>()->variant = variant;
        });
        LoadNow("Scores");
        return idsAtStart;
    }
    static VariantOwner& Owner(const std::string& variant) {
        for (VariantOwner* owner : engine::FindObjectsOfType<VariantOwner>())
            if (owner->variant == variant) return *owner;
        // Throwing ends the test with the missing id in the message, as there is no owner to
        // return a reference to.
        throw std::logic_error("no owner of variant " + variant);
    }
    static std::string StoredIds() {
        return PlayerPrefs::GetString(std::string(SaveManager::EstablishedVariantIdsByTypeSaveKey));
    }
};

TEST_F(SaveVariantTest, DataStoredBeforeVariantsCarriesOnAsTheVariantWithTheEmptyId) {
    // Text under the bare base key, with no id list beside it, is what data from before variants
    // looks like.
    PlayerPrefs::SetString("VariantScore", "12");
    PlayerPrefs::Save();
    auto restarted = Restart();

    // The empty id is already listed when the scene starts; p2 joins only once its owner exists,
    // as the later check of the stored ids shows.
    EXPECT_EQ(StartWith({"", "p2"}), "{\"VariantOwner\":{\"collection\":[\"\"]}}");
    EXPECT_EQ(Owner("").saveScore->SaveKey(), "VariantScore");
    EXPECT_EQ(Owner("").saveScore->Value(), 12);
    EXPECT_EQ(Owner("p2").saveScore->SaveKey(), "VariantScorep2");
    EXPECT_EQ(Owner("p2").saveScoreBonus->SaveKey(), "VariantScoreBonusp2");
    EXPECT_EQ(StoredIds(), "{\"VariantOwner\":{\"collection\":[\"\",\"p2\"]}}");
    const SaveManager::ValuesByVariant& byId =
        *SaveManager::VariantSaveValuesByContainingTypeLookup().Find(&engine::TypeOf<VariantOwner>());
    EXPECT_EQ(byId.size(), 2u);
    EXPECT_EQ(byId.at("p2").size(), 2u);

    // The next start makes every established variant before any scene.
    Owner("p2").saveScore->SetValue(30);
    // The 30 has to reach the store before the restart, since the new run knows only what was
    // stored.
    GoToBackground();
    auto again = Restart();
    // No owners are created this time, so whatever exists for p2 was made from the stored ids.
    StartWith({});
    EXPECT_TRUE(SaveManager::ManagedSaveValueInstanceLookup().Find("VariantScorep2"));
    SaveValue<>* p2 = nullptr;
    ASSERT_TRUE(SaveValue<>::TryGetManagedInstance(engine::TypeOf<SaveValueInt>(), "VariantScorep2", p2));
    EXPECT_EQ(static_cast<SaveValueInt*>(p2)->Value(), 30);
}

TEST_F(SaveVariantTest, WithoutOldDataNoVariantIsEstablishedAtStart) {
    EXPECT_EQ(StartWith({}), "");
    EXPECT_FALSE(SaveManager::ManagedSaveValueInstanceLookup().Find("VariantScore"));
    SaveManager::SaveAll();
    // Saving with no variants writes an empty object, where before the save there was no text at
    // all.
    EXPECT_EQ(StoredIds(), "{}");
}

TEST_F(SaveVariantTest, AKeyResolvesUnderTheFirstRecordedBaseKeyItStartsWith) {
    StartWith({});
    const auto& baseKeys = SaveManager::VariantBaseSaveKeyToContainingTypeLookup();
    ASSERT_EQ(baseKeys.Size(), 2u);
    EXPECT_TRUE(baseKeys.Find("VariantScore"));

    SaveValue<>* made = nullptr;
    // The key starts with both VariantScore and VariantScoreBonus. VariantScore wins, which leaves
    // BonusX as the id, not X. The owner's second value then gets VariantScoreBonus + BonusX,
    // hence the doubled word in the key checked below.
    ASSERT_TRUE(SaveManager::TryCreatePossibleVariantFromSaveKey("VariantScoreBonusX", made));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->SaveKey(), "VariantScoreBonusX");
    EXPECT_TRUE(SaveManager::ManagedSaveValueInstanceLookup().Find("VariantScoreBonusBonusX"));
    EXPECT_EQ(StoredIds(), "{\"VariantOwner\":{\"collection\":[\"BonusX\"]}}");

    EXPECT_FALSE(SaveManager::TryCreatePossibleVariantFromSaveKey("OtherKey", made));
    // A failed call also clears the output, which still held the instance from the call before.
    EXPECT_EQ(made, nullptr);
}

TEST_F(SaveVariantTest, TheVariantFactoryAppendsTheOwnersIdAndRegistersIt) {
    StartWith({"z"});
    const VariantOwner& owner = Owner("z");
    // Base key and id give the key of a value the owner already has, so the factory returns that
    // instance and makes no second one.
    EXPECT_EQ(SaveValue<>::CreateInstanceVariant<SaveValueInt>("VariantScore", owner), owner.saveScore);

    SaveValueInt* loose = SaveValue<>::CreateInstanceVariant<SaveValueInt>("Loose", owner);
    ASSERT_NE(loose, nullptr);
    EXPECT_EQ(loose->SaveKey(), "Loosez");
    std::string variant;
    EXPECT_TRUE(loose->TryGetSaveVariantId(variant));
    EXPECT_EQ(variant, "z");
    // Only the value made through the factory reports a variant id; the owner's own field does
    // not, although its key ends in the same id.
    EXPECT_FALSE(owner.saveScore->TryGetSaveVariantId(variant));
    EXPECT_EQ(StoredIds(), "{\"VariantOwner\":{\"collection\":[\"z\"]}}");
}

}  // namespace
