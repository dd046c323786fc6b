/*
 * Checks how SaveManager binds save values to the fields of their owners, writes them to
 * PlayerPrefs and restores them after a restart. Most cases call StartGame, set values through the
 * bound fields, then save by going to the background, changing scene or calling SaveAll. A key
 * joins the owner and value names, as in "KindsOwnerGold", and holders of one key share one value
 * object. SaveWriter finishes the write to disk later, so some cases drain it before they look at
 * the result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectSearch.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/SaveWriter.h"
#include "framework/core/SceneLoader.h"
#include "framework/general/BehaviourEventBroadcaster.h"
#include "framework/save/SaveManager.h"
#include "support/framework/save/SaveFixture.h"

namespace {

using engine::GameObject;
using engine::PlayerPrefs;
using testing_support::BrokenOwner;
using testing_support::GoldReader;
using testing_support::KindsOwner;
using testing_support::SaveFixture;
using testing_support::StaticOwner;
using testing_support::Unlisted;
using namespace Vorn::Save;

// The game's first scene holds one owner of every kind of value, a second class holding its
// gold key, and an owner whose value cannot be written.
class SaveManagerTest : public SaveFixture {
protected:
    // Registers both scenes but loads only "Game". Tests that restart call it again to build the
    // owners anew.
    void StartGame() {
        AddScene("Game", [](engine::Scene&) {
            GameObject::Create("Kinds")->AddComponent<KindsOwner>();
            GameObject::Create("Reader")->AddComponent<GoldReader>();
            GameObject::Create("Broken")->AddComponent<BrokenOwner>();
        });
        AddScene("Shop", [](engine::Scene&) { GameObject::Create("ShopReader")->AddComponent<GoldReader>(); });
        LoadNow("Game");
    }

    // Picks by name because several objects can carry the same component type, as "Reader" and
    // "ShopReader" do. Returns null when no name matches.
    template <class T>
    static T* Find(const char* name) {
        for (T* component : engine::FindObjectsOfType<T>())
            if (component->Name() == name) return component;
        return nullptr;
    }
    // Dereferences without a check, so the "Kinds" object has to be in a loaded scene; do not call
    // it once "Shop" has replaced "Game".
    static KindsOwner& Kinds() { return *Find<KindsOwner>("Kinds"); }

    // The fields are pointers that stay null until a scene load binds them, so this may only be
    // called after such a load.
    static void SetEveryKind(KindsOwner& owner) {
        owner.saveGold->SetValue(120);
        owner.saveFlag->SetValue(true);
        owner.saveRate->SetValue(0.25f);
        // Larger than a 64-bit integer can hold, so the value survives only if it is stored and
        // read as a floating-point number.
        owner.saveTotal->SetValue(1e20);
        owner.saveName->SetValue(std::string("Dravo"));
        owner.savePosition->SetValue(engine::Vector3(1.0f, 2.0f, 3.0f));
        owner.saveTags->SetValue(std::vector<std::string>{"a", "b"});
        owner.saveSwitches->SetValue(std::vector<bool>{true, false});
        owner.saveLevels->SetValue(Vorn::OrderedMap<std::string, std::int32_t>{{"weaponDravo", 3}});
        owner.saveByIndex->SetValue(Vorn::OrderedMap<std::int32_t, double>{{2, 0.5}});
        owner.saveFirstPlay->SetValue(Vorn::Serialization::SerializableDateTime(2024, 5, 1, 13, 4, 9));
    }

    // Reads the texts in a fixed order, so that two calls can be compared as lists. A key that is
    // not stored shows up as "<missing>".
    static std::vector<std::string> StoredTexts() {
        std::vector<std::string> texts;
        for (const char* key : {"KindsOwnerGold", "KindsOwnerFlag", "KindsOwnerRate", "KindsOwnerTotal",
                                "KindsOwnerName", "KindsOwnerPosition", "KindsOwnerTags", "KindsOwnerSwitches",
                                "KindsOwnerLevels", "KindsOwnerByIndex", "KindsOwnerFirstPlay"})
            texts.push_back(PlayerPrefs::GetString(key, "<missing>"));
        return texts;
    }
};

TEST_F(SaveManagerTest, StaticFieldsAreBoundAtStartAndInstanceFieldsAtTheFirstScene) {
    // Put into the store before the restart, so that the new run has a saved value to bind.
    PlayerPrefs::SetString("StaticOwnerConsent", "true");
    PlayerPrefs::Save();
    auto restarted = Restart();
    EXPECT_EQ(StaticOwner::SavedConsent(), nullptr);

    StartGame();
    ASSERT_NE(StaticOwner::SavedConsent(), nullptr);
    EXPECT_TRUE(StaticOwner::SavedConsent()->Value());
    EXPECT_NE(Kinds().saveGold, nullptr);
    const auto* gdprOwners = SaveManager::CategoryContainingTypes().Find("GDPR");
    ASSERT_NE(gdprOwners, nullptr);
    // The class must be listed once in its category, not once for each time it is looked at.
    EXPECT_EQ(std::count(gdprOwners->begin(), gdprOwners->end(), &engine::TypeOf<StaticOwner>()), 1);

    // Made after its scene loaded: not bound until a later load visits its scene.
    auto* late = GameObject::Create("Late")->AddComponent<KindsOwner>();
    StepFrames(3);
    EXPECT_EQ(late->saveGold, nullptr);
}

TEST_F(SaveManagerTest, TheFactoryHandsOutTheManagedValueAndRefusesItUnderAnotherType) {
    StartGame();
    SaveValue<>* found = nullptr;
    EXPECT_TRUE(SaveValue<>::TryGetManagedInstance(engine::TypeOf<SaveValueInt>(), "KindsOwnerGold", found));
    EXPECT_EQ(found, Kinds().saveGold);
    // Returns the object already managed under the key instead of a second one, so two holders
    // cannot drift apart.
    EXPECT_EQ(SaveValue<>::CreateInstance<SaveValueInt>("KindsOwnerGold"), Kinds().saveGold);
    EXPECT_FALSE(SaveValue<>::TryGetManagedInstance(engine::TypeOf<SaveValueInt>(), "NotManaged", found));

    // The key belongs to an int value, so asking for a string value gives null and a logged error,
    // not a pointer of the wrong type.
    EXPECT_EQ(SaveValue<>::CreateInstance<SaveValueString>("KindsOwnerGold"), nullptr);
    EXPECT_TRUE(
        LogContains("Tried to get a SaveValue instance of type: SaveValueString but the SaveKey: "
                    "KindsOwnerGold returned a type of: SaveValueInt"));
}

TEST_F(SaveManagerTest, AStaticValueIsLoadedBeforeTheFirstSceneIsBuilt) {
    PlayerPrefs::SetString("StaticOwnerConsent", "true");
    PlayerPrefs::Save();
    auto restarted = Restart();
    // The two flags start as the opposite of what is expected, so the checks fail if the scene
    // builder never runs.
    bool consentWhileBuilding = false;
    bool goldBoundWhileBuilding = true;
    AddScene("First", [&](engine::Scene&) {
        // The null test comes first, because the static field is unbound until the start has
        // reached it.
        consentWhileBuilding = StaticOwner::SavedConsent() && StaticOwner::SavedConsent()->Value();
        goldBoundWhileBuilding = GameObject::Create("Kinds")->AddComponent<KindsOwner>()->saveGold != nullptr;
    });
    LoadNow("First");
    EXPECT_TRUE(consentWhileBuilding);
    EXPECT_FALSE(goldBoundWhileBuilding);
    // The instance field is null while the scene is being built and bound once the load is over,
    // so owners cannot use it during building.
    EXPECT_NE(Kinds().saveGold, nullptr);
}

TEST_F(SaveManagerTest, LeavingASceneSavesEverythingAndFlushes) {
    StartGame();
    int savedAll = 0;
    SaveManager::SavedAllAction().Add([&] { ++savedAll; });
    Kinds().saveGold->SetValue(5);
    Vorn::SceneLoader::LoadScene("Shop");
    // The step carries out the scene change and hands the save to the writer. The action waits for
    // the write to end, which is why the count is still 0 here and 1 after the drain.
    Step();
    EXPECT_EQ(savedAll, 0) << "raised before the store is on disk";
    engine::SaveWriter::Drain();
    EXPECT_EQ(savedAll, 1);
    auto restarted = Restart();
    // Read after a restart, so the text "5" has to come from the disk and not from memory.
    EXPECT_EQ(PlayerPrefs::GetString("KindsOwnerGold"), "5");
}

TEST_F(SaveManagerTest, AfterTheQuitNoticeLeavingASceneSavesNothing) {
    StartGame();
    int savedAll = 0;
    SaveManager::SavedAllAction().Add([&] { ++savedAll; });
    // Raises the quit notice by itself, so the program keeps running and a scene change can still
    // be tried after it.
    Vorn::General::BehaviourEventBroadcaster::ApplicationQuitAction().Invoke();
    EXPECT_TRUE(SaveManager::AppIsQuitting());
    Kinds().saveGold->SetValue(6);
    Vorn::SceneLoader::LoadScene("Shop");
    Step();
    EXPECT_EQ(savedAll, 0);
    // Gold was never saved before the notice, so the absent key shows that the 6 was not written.
    EXPECT_FALSE(PlayerPrefs::HasKey("KindsOwnerGold"));
}

TEST_F(SaveManagerTest, InactiveObjectsAndThePersistentSceneAreBoundToo) {
    GoldReader* hidden = nullptr;
    GoldReader* kept = nullptr;
    AddScene("Game", [&](engine::Scene&) {
        // An inactive object and one that leaves its scene are both easy to miss in a search of
        // the active scene; each must still be bound, and to the same value.
        GameObject* object = GameObject::Create("Hidden");
        hidden = object->AddComponent<GoldReader>();
        object->SetActive(false);
        GameObject* persistent = GameObject::Create("Kept");
        kept = persistent->AddComponent<GoldReader>();
        persistent->KeepAcrossSceneLoads();
    });
    LoadNow("Game");
    ASSERT_NE(hidden->saveGold, nullptr);
    EXPECT_EQ(kept->saveGold, hidden->saveGold);
}

TEST_F(SaveManagerTest, EveryHolderOfAKeySharesOneValueAcrossScenes) {
    StartGame();
    SaveValueInt* gold = Kinds().saveGold;
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(Find<GoldReader>("Reader")->saveGold, gold);

    // Loads "Shop" next to "Game", so holders from both scenes exist at once and can be compared.
    LoadNow("Shop", engine::LoadSceneMode::Additive);
    EXPECT_EQ(Find<GoldReader>("ShopReader")->saveGold, gold);
}

TEST_F(SaveManagerTest, ARestartRestoresEveryKindFromTheStore) {
    StartGame();
    SetEveryKind(Kinds());
    GoToBackground();
    const std::vector<std::string> written = StoredTexts();
    // Without this check, two lists full of "<missing>" would compare equal further down and prove
    // nothing.
    for (const std::string& text : written) EXPECT_NE(text, "<missing>");

    auto restarted = Restart();
    StartGame();
    EXPECT_EQ(Kinds().saveGold->Value(), 120);
    EXPECT_EQ(Kinds().saveTotal->Value(), 1e20);
    // Saves the restored values once more. Getting the same texts for all eleven keys shows that
    // each kind goes through reading and writing without a change.
    GoToBackground();
    EXPECT_EQ(StoredTexts(), written);
}

TEST_F(SaveManagerTest, AValueThatCannotBeWrittenDoesNotStopTheOthers) {
    StartGame();
    int savedAll = 0;
    SaveManager::SavedAllAction().Add([&] { ++savedAll; });
    // This value cannot be written. The save has to log its key, carry on with the other values
    // and still report once that it is finished.
    Find<BrokenOwner>("Broken")->saveBroken->SetValue(Unlisted{3});
    Kinds().saveGold->SetValue(7);

    GoToBackground();
    EXPECT_TRUE(LogContains("BrokenOwnerValue"));
    EXPECT_EQ(savedAll, 1);
    auto restarted = Restart();
    StartGame();
    EXPECT_EQ(Kinds().saveGold->Value(), 7);
}

TEST_F(SaveManagerTest, WhileBlockedNothingIsWrittenAndUnblockingRestoresTheSnapshot) {
    StartGame();
    Kinds().saveGold->SetValue(5);
    SaveManager::SaveAll();
    // Finishes this save before the counter is added, so that its report is not counted below.
    engine::SaveWriter::Drain();
    int savedAll = 0;
    SaveManager::SavedAllAction().Add([&] { ++savedAll; });

    SaveManager::BlockAllChanges(true);
    // Set while blocked: the 99 must not reach the store, and lifting the block puts the 5 from
    // before it back into the value.
    Kinds().saveGold->SetValue(99);
    GoToBackground();
    ComeBack();
    EXPECT_EQ(savedAll, 0);
    EXPECT_EQ(PlayerPrefs::GetString("KindsOwnerGold"), "5");

    SaveManager::BlockAllChanges(false);
    EXPECT_EQ(Kinds().saveGold->Value(), 5);
    GoToBackground();
    EXPECT_EQ(savedAll, 1);
}

TEST_F(SaveManagerTest, ResetDeletesEveryKnownKeyAndTheNextSaveWritesOnlyWhatWasSetAgain) {
    StartGame();
    SetEveryKind(Kinds());
    // Gives the keys a stored text first, so that their absence below is the result of the reset.
    SaveManager::SaveAll();

    SaveManager::Reset();
    Kinds().saveName->SetValue(std::string("again"));
    SaveManager::SaveAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("KindsOwnerGold"));
    EXPECT_FALSE(PlayerPrefs::HasKey("KindsOwnerLevels"));
    // The string is stored with its quotes, so the word again is kept as seven characters.
    EXPECT_EQ(PlayerPrefs::GetString("KindsOwnerName"), "\"again\"");
    EXPECT_EQ(PlayerPrefs::GetString(std::string(SaveManager::EstablishedVariantIdsByTypeSaveKey)), "");
}

TEST_F(SaveManagerTest, FocusLossWithNothingPopulatedStillFlushesAndReports) {
    StartGame();
    int savedAll = 0;
    SaveManager::SavedAllAction().Add([&] { ++savedAll; });
    // No value has been set since the start. The save still runs and reports, writes the variant
    // ids as an empty object, and leaves out values that were never given.
    GoToBackground();
    EXPECT_EQ(savedAll, 1);
    EXPECT_EQ(PlayerPrefs::GetString(std::string(SaveManager::EstablishedVariantIdsByTypeSaveKey)), "{}");
    EXPECT_FALSE(PlayerPrefs::HasKey("KindsOwnerGold"));
}

}  // namespace
