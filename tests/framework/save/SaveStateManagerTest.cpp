#include "framework/save/SaveStateManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/Files.h"
#include "engine/platform/RuntimePlatform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectSearch.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "framework/dialog/NativeDialogEditor.h"
#include "framework/save/SaveManager.h"
#include "framework/serialization/Serializer.h"
#include "support/Recorder.h"
#include "support/framework/save/SaveFixture.h"

namespace {

using testing_support::CallList;
using testing_support::KindsOwner;
using testing_support::Recorder;
using testing_support::SaveFixture;
using testing_support::SaveValueUnlisted;
using testing_support::Story;
using testing_support::Unlisted;
using namespace Vorn::Save;
using engine::GameObject;
using engine::PlayerPrefs;
using Vorn::OrderedMap;
using Vorn::General::ResetGameDisplayOptions;
using Vorn::Serialization::BoxedValue;
using Vorn::Serialization::Serializer;
using ShopLevels = OrderedMap<std::string, std::int32_t>;

const std::string kSystem = ", mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
const std::string kListOfStrings = "System.Collections.Generic.List`1[[System.String" + kSystem + "]]";
const std::string kStringToIntMap =
    "System.Collections.Generic.Dictionary`2[[System.String" + kSystem + "],[System.Int32" + kSystem + "]]";

// The game's first scene ("Game", build index 0) holds one owner of every kind of value; tests
// that need the restart to leave a scene move on to "Shop" first.
class SaveStateManagerTest : public SaveFixture {
protected:
    explicit SaveStateManagerTest(std::optional<engine::RuntimePlatform> platform = std::nullopt) {
        if (platform) engine::Platform::SetCurrent(*platform);
        AddScene("Game", [](engine::Scene&) { GameObject::Create("Kinds")->AddComponent<KindsOwner>(); });
        AddScene("Shop", [this](engine::Scene&) {
            if (buildShop) buildShop();
        });
        LoadNow("Game");
        SaveManager::Reset();  // only what a test sets is populated
    }

    static KindsOwner& Kinds() { return *engine::FindObjectsOfType<KindsOwner>().front(); }
    static SaveValueInt& Gold() { return *SaveValue<>::CreateInstance<SaveValueInt>("KindsOwnerGold"); }
    static std::vector<std::string> KeysOf(const SaveState& state) {
        std::vector<std::string> keys;
        for (const auto& entry : state.saveStateEntries) keys.push_back(entry.key);
        return keys;
    }

    static SaveState StateOf(std::vector<std::pair<std::string, BoxedValue>> entries) {
        SaveState state;
        for (auto& [key, value] : entries) state.saveStateEntries.Set(key, std::move(value));
        return state;
    }

    static SaveState Parsed(const std::string& text) {
        auto parsed = Serializer::Deserialize<SaveState>(text);
        EXPECT_TRUE(parsed) << parsed.Error();
        return parsed ? parsed.Value() : SaveState();
    }

    static std::string Serialized() {
        auto text = SaveStateManager::GetCurrentSaveStateSerialized();
        EXPECT_TRUE(text) << text.Error();
        return text ? text.Value() : std::string();
    }

    // Applies at once (no loading screen) and records the completion.
    void Apply(const SaveState& state) {
        SaveStateManager::LoadSaveState(state, std::nullopt, [this] {
            story.push_back(SaveManager::SaveBlock() ? "complete while blocked" : "complete");
        });
    }

    static std::vector<std::string> StoredTexts() {
        std::vector<std::string> texts;
        for (const char* key :
             {"KindsOwnerGold", "KindsOwnerFlag", "KindsOwnerRate", "KindsOwnerTotal", "KindsOwnerName",
              "KindsOwnerPosition", "KindsOwnerTags", "KindsOwnerLevels", "KindsOwnerByIndex", "KindsOwnerFirstPlay"})
            texts.push_back(PlayerPrefs::GetString(key, "<missing>"));
        return texts;
    }

    std::function<void()> buildShop;
};

// ---- The stored JSON

TEST_F(SaveStateManagerTest, TheGoldenTextReadsBackAndWritesTheSame) {
    const std::string golden =
        "{\"saveStateEntries\":{\"MergeManagerLastShop\":{\"$content\":3,\"$type\":\"System.Int32\"},"
        "\"MergeManagerFirstOpen\":{\"$content\":\"2024:5:1:13:4:9\",\"$type\":\"System.String\"}}}";
    const SaveState written = StateOf({{"MergeManagerLastShop", BoxedValue::Of(std::int32_t{3})},
                                       {"MergeManagerFirstOpen", BoxedValue::Of(std::string("2024:5:1:13:4:9"))}});
    EXPECT_EQ(Serializer::Serialize(written).Value(), golden);

    const SaveState read = Parsed(golden);
    ASSERT_EQ(read.saveStateEntries.Size(), 2u);
    EXPECT_EQ(*read.saveStateEntries.Find("MergeManagerLastShop")->As<std::int32_t>(), 3);
    EXPECT_EQ(*read.saveStateEntries.Find("MergeManagerFirstOpen")->As<std::string>(), "2024:5:1:13:4:9");
    EXPECT_EQ(Serializer::Serialize(read).Value(), golden);
    EXPECT_EQ(read.ToString(), "[MergeManagerLastShop, 3]\n[MergeManagerFirstOpen, \"2024:5:1:13:4:9\"]");
}

TEST_F(SaveStateManagerTest, CurrentStateIsPopulatedValuesInRegistryOrderWithTypeNames) {
    Kinds().saveLevels->SetValue(ShopLevels{{"weaponDravo", 5}});
    Kinds().saveTags->SetValue(std::vector<std::string>{"a", "b"});
    Kinds().saveGold->SetValue(3);
    const std::string expected =
        "{\"saveStateEntries\":{\"KindsOwnerGold\":{\"$content\":3,\"$type\":\"System.Int32\"},"
        "\"KindsOwnerTags\":{\"$content\":[\"a\",\"b\"],\"$type\":\"" +
        kListOfStrings +
        "\"},"
        "\"KindsOwnerLevels\":{\"weaponDravo\":5,\"$type\":\"" +
        kStringToIntMap + "\"}}}";
    EXPECT_EQ(Serialized(), expected);

    // The entries are the values themselves: a map changed in place shows in a state taken before.
    const SaveState state = SaveStateManager::GetCurrentSaveState();
    Kinds().saveLevels->Value()->Set("shieldDravo", 2);
    EXPECT_EQ(state.saveStateEntries.Find("KindsOwnerLevels")->As<ShopLevels>()->Size(), 2u);

    const SaveState read = Parsed(expected);
    EXPECT_EQ(*read.saveStateEntries.Find("KindsOwnerTags")->As<std::vector<std::string>>(),
              (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(*read.saveStateEntries.Find("KindsOwnerLevels")->As<ShopLevels>(), (ShopLevels{{"weaponDravo", 5}}));
}

TEST_F(SaveStateManagerTest, AStateReadFromItsTextAppliesEveryKindAsItWasStored) {
    KindsOwner& kinds = Kinds();
    kinds.saveGold->SetValue(120);
    kinds.saveFlag->SetValue(true);
    kinds.saveRate->SetValue(0.25f);
    kinds.saveTotal->SetValue(1e20);
    kinds.saveName->SetValue(std::string("Dravo \"one\""));
    kinds.savePosition->SetValue(engine::Vector3(1.0f, 2.0f, 3.0f));
    kinds.saveTags->SetValue(std::vector<std::string>{"a", "b"});
    kinds.saveLevels->SetValue(ShopLevels{{"weaponDravo", 3}});
    kinds.saveByIndex->SetValue(OrderedMap<std::int32_t, double>{{2, 0.5}});
    kinds.saveFirstPlay->SetValue(Vorn::Serialization::SerializableDateTime(2024, 5, 1, 13, 4, 9));
    GoToBackground();
    const std::vector<std::string> stored = StoredTexts();
    const std::string text = Serialized();

    SaveManager::Reset();
    ASSERT_EQ(kinds.saveGold->Value(), 0);
    Apply(Parsed(text));
    EXPECT_EQ(StoredTexts(), stored);
    EXPECT_EQ(kinds.saveGold->Value(), 120);
    EXPECT_EQ(*kinds.saveName->Value(), "Dravo \"one\"");
    EXPECT_EQ(kinds.saveFirstPlay->DateTime(), engine::DateTime(2024, 5, 1, 13, 4, 9));
    EXPECT_EQ(Serialized(), text);
    EXPECT_EQ(ErrorCount(), 0u);
}

// ---- What a state holds and overwrites

TEST_F(SaveStateManagerTest, AValueNeverSetIsNotInAStateAndApplyingLeavesItsDataAlone) {
    Kinds().saveGold->SetValue(4);
    const SaveState state = SaveStateManager::GetCurrentSaveState();
    EXPECT_EQ(KeysOf(state), (std::vector<std::string>{"KindsOwnerGold"}));

    Kinds().saveName->SetValue(std::string("kept"));
    Kinds().saveGold->SetValue(9);
    Apply(state);
    EXPECT_EQ(*Kinds().saveName->Value(), "kept");
    EXPECT_EQ(Gold().Value(), 4);
}

TEST_F(SaveStateManagerTest, AnUnknownKeyIsWarnedOnceAndTheRestIsApplied) {
    Apply(StateOf({{"NoSuchKey", BoxedValue::Of(1)}, {"KindsOwnerGold", BoxedValue::Of(5)}}));
    EXPECT_EQ(engine::Log::CountContaining(
                  "Save State recover issue. Couldn't find SaveValue field in Assembly matching save key: NoSuchKey",
                  engine::LogLevel::Warning),
              1u);
    EXPECT_EQ(Gold().Value(), 5);
}

TEST_F(SaveStateManagerTest, AVariantKeyMakesItsVariantValue) {
    Apply(StateOf({{"VariantScoreforge", BoxedValue::Of(7)}}));
    SaveValue<>* const* made = SaveManager::ManagedSaveValueInstanceLookup().Find("VariantScoreforge");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(dynamic_cast<SaveValueInt*>(*made)->Value(), 7);
    EXPECT_NE(SaveManager::ManagedSaveValueInstanceLookup().Find("VariantScoreBonusforge"), nullptr);
}

// ---- Block and restart

TEST_F(SaveStateManagerTest, AnIntEntryIsWrittenAndHeldUntilTheRestartHasLoaded) {
    LoadNow("Shop");
    bool writtenWhenRaised = false;
    SaveStateManager::LoadedSaveStateAction().Add(
        [&] { writtenWhenRaised = Gold().Value() == 3 && !SaveManager::SaveBlock(); });
    SaveStateManager::LoadSaveState(StateOf({{"KindsOwnerGold", BoxedValue::Of(3)}}),
                                    ResetGameDisplayOptions(3, "Syncing Save..."),
                                    [this] { story.push_back(SaveManager::SaveBlock() ? "blocked" : "complete"); });
    EXPECT_TRUE(writtenWhenRaised);
    EXPECT_EQ(PlayerPrefs::GetString("KindsOwnerGold"), "3");
    EXPECT_EQ(Gold().Value(), 3);

    Gold().SetValue(99);
    GoToBackground();
    ComeBack();
    AdvanceSeconds(2.5);
    EXPECT_EQ(Gold().Value(), 3);
    EXPECT_TRUE(SaveManager::SaveBlock());
    EXPECT_TRUE(story.empty());

    AdvanceSeconds(1);
    EXPECT_EQ(story, (Story{"complete"}));
    EXPECT_EQ(engine::SceneManager::GetActiveScene().Name(), "Game");
    Gold().SetValue(4);
    EXPECT_EQ(Kinds().saveGold->Value(), 4);
}

TEST_F(SaveStateManagerTest, AnEmptyStateStillBlocksRestartsAndUnblocks) {
    LoadNow("Shop");
    Apply(SaveState());
    EXPECT_TRUE(SaveManager::SaveBlock());
    EXPECT_TRUE(story.empty());
    Step();
    EXPECT_EQ(story, (Story{"complete"}));
    EXPECT_EQ(engine::SceneManager::GetActiveScene().Name(), "Game");
    EXPECT_FALSE(SaveManager::SaveBlock());
}

// The reset completes as soon as it asks for the first scene; the old scene's objects are torn
// down only as that scene loads, and what they write then must not replace the applied state.
TEST_F(SaveStateManagerTest, TheOldSceneCannotOverwriteTheAppliedStateAsItGoes) {
    CallList calls;
    buildShop = [&] {
        auto* board = GameObject::Create("Board")->AddComponent<Recorder>(&calls);
        board->onDestroy = [] { Gold().SetValue(1); };
    };
    LoadNow("Shop");
    Step();
    Apply(StateOf({{"KindsOwnerGold", BoxedValue::Of(250)}}));
    Step();
    EXPECT_EQ(story, (Story{"complete"}));
    EXPECT_EQ(Gold().Value(), 250);
    GoToBackground();
    EXPECT_EQ(PlayerPrefs::GetString("KindsOwnerGold"), "250");
}

TEST_F(SaveStateManagerTest, AStateAppliedDuringARestartFollowsIt) {
    LoadNow("Shop");
    SaveStateManager::LoadSaveState(StateOf({{"KindsOwnerGold", BoxedValue::Of(1)}}),
                                    ResetGameDisplayOptions(1, "Syncing Save..."),
                                    [this] { story.push_back("first"); });
    SaveStateManager::LoadSaveState(StateOf({{"KindsOwnerGold", BoxedValue::Of(2)}}), std::nullopt,
                                    [this] { story.push_back("second"); });
    EXPECT_EQ(Gold().Value(), 1);
    AdvanceSeconds(1.5);
    EXPECT_EQ(story, (Story{"first", "second"}));
    EXPECT_EQ(Gold().Value(), 2);
    EXPECT_FALSE(SaveManager::SaveBlock());
}

TEST_F(SaveStateManagerTest, OutsideTheGameTheEntriesAreWrittenAndNothingElse) {
    engine::Platform::SetPlaying(false);
    Apply(StateOf({{"KindsOwnerGold", BoxedValue::Of(8)}}));
    StepFrames(2);
    EXPECT_EQ(Gold().Value(), 8);
    EXPECT_FALSE(SaveManager::SaveBlock());
    EXPECT_TRUE(story.empty());
}

// ---- Entries that do not fit their value

// Each value holds local data (or none); the entry under its key cannot be read as its kind,
// so the local data stays, in memory and in the store, and a warning names the key.
TEST_F(SaveStateManagerTest, AnEntryOfAnotherKindKeepsTheLocalData) {
    struct Case {
        const char* key;
        BoxedValue entry;
        std::function<void()> setLocal;
        std::function<std::string()> local;
    };
    const std::vector<Case> cases = {
        {"KindsOwnerGold", BoxedValue::Of(std::string("lots")), [] { Kinds().saveGold->SetValue(120); },
         [] { return std::to_string(Kinds().saveGold->Value()); }},
        {"KindsOwnerFlag", BoxedValue::Of(2.5), [] { Kinds().saveFlag->SetValue(true); },
         [] { return std::string(Kinds().saveFlag->Value() ? "true" : "false"); }},
        {"KindsOwnerLevels", BoxedValue::Of(7),
         [] {
             Kinds().saveLevels->SetValue(ShopLevels{{"weaponDravo", 5}});
         },
         [] { return std::to_string(*Kinds().saveLevels->Value()->Find("weaponDravo")); }},
        {"KindsOwnerTags", BoxedValue::Of(ShopLevels{{"a", 1}}),
         [] { Kinds().saveTags->SetValue(std::vector<std::string>{"kept"}); },
         [] { return Kinds().saveTags->Value()->front(); }},
        {"KindsOwnerName", BoxedValue(), [] { Kinds().saveName->SetValue(std::string("kept")); },
         [] { return *Kinds().saveName->Value(); }},
    };
    for (const Case& row : cases) {
        row.setLocal();
        GoToBackground();
        ComeBack();
        const std::string storedBefore = PlayerPrefs::GetString(row.key);
        const std::string localBefore = row.local();
        engine::Log::ClearCaptured();

        SaveStateManager::LoadSaveState(StateOf({{row.key, row.entry}}), std::nullopt);
        Step();
        EXPECT_EQ(row.local(), localBefore) << row.key;
        EXPECT_EQ(PlayerPrefs::GetString(row.key), storedBefore) << row.key;
        EXPECT_EQ(engine::Log::CountContaining(
                      std::string("Save State recover issue. Failed to deserialize data for save key: ") + row.key,
                      engine::LogLevel::Warning),
                  1u)
            << row.key;
    }
}

TEST_F(SaveStateManagerTest, AFailedEntryKeepsUnsavedChangesAndLeavesAnEmptyValueEmpty) {
    Kinds().saveGold->SetValue(120);
    GoToBackground();
    ComeBack();
    Kinds().saveGold->SetValue(150);  // newer than the store
    Apply(StateOf(
        {{"KindsOwnerGold", BoxedValue::Of(std::string("x"))}, {"KindsOwnerTotal", BoxedValue::Of(std::string("y"))}}));
    Step();
    EXPECT_EQ(Gold().Value(), 150);
    EXPECT_FALSE(Kinds().saveTotal->IsPopulated());
    EXPECT_FALSE(PlayerPrefs::HasKey("KindsOwnerTotal"));
    GoToBackground();
    EXPECT_EQ(PlayerPrefs::GetString("KindsOwnerGold"), "150");
    EXPECT_FALSE(PlayerPrefs::HasKey("KindsOwnerTotal"));
}

TEST_F(SaveStateManagerTest, AnEntryOfANearbyNumberKindConverts) {
    Apply(StateOf({{"KindsOwnerGold", BoxedValue::Of(7.6)}, {"KindsOwnerTotal", BoxedValue::Of(3)}}));
    EXPECT_EQ(Gold().Value(), 8);
    EXPECT_EQ(Kinds().saveTotal->Value(), 3.0);
    EXPECT_FALSE(engine::Log::AnyContaining("Save State recover issue"));
}

TEST_F(SaveStateManagerTest, AValueThatCannotBeWrittenIsLeftOutOfTheText) {
    SaveValue<>::CreateInstance<SaveValueUnlisted>("BrokenOwnerValue")->SetValue(Unlisted{3});
    Kinds().saveGold->SetValue(2);
    EXPECT_EQ(Serialized(), "{\"saveStateEntries\":{\"KindsOwnerGold\":{\"$content\":2,\"$type\":\"System.Int32\"}}}");
    EXPECT_TRUE(engine::Log::AnyContaining("Save state leaves out save key: BrokenOwnerValue"));
}

// ---- Named states in the data folder

TEST_F(SaveStateManagerTest, ANamedStateIsSavedListedLoadedAndDeleted) {
    const SaveStateInfo info("before-boss", SaveStateInfo::Source::DuringGameplaySave);
    Kinds().saveGold->SetValue(40);
    SaveStateManager::SaveCurrentState(info);
    const std::filesystem::path file = SaveStateManager::AbsoluteStreamingAssetsFileDirectory() + "/before-boss.txt";
    ASSERT_TRUE(std::filesystem::exists(file));
    ASSERT_EQ(SaveStateManager::GetSaveStateInfos().size(), 1u);
    EXPECT_EQ(SaveStateManager::GetSaveStateInfos().front().StateName, "before-boss");

    Kinds().saveGold->SetValue(1);
    std::vector<bool> results;
    SaveStateManager::LoadSaveState(
        info, [&](bool loaded) { results.push_back(loaded); }, std::nullopt);
    Step();
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(Gold().Value(), 40);

    SaveStateManager::DeleteSaveState(info);
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_TRUE(SaveStateManager::GetSaveStateInfos().empty());
    SaveStateManager::LoadSaveState(
        info, [&](bool loaded) { results.push_back(loaded); }, std::nullopt);
    EXPECT_EQ(results.size(), 1u) << "a missing file stops silently";
}

// Inside the editor the question is the one editor dialog, answered through its buttons.
class SaveStateInEditorTest : public SaveStateManagerTest {
protected:
    SaveStateInEditorTest() : SaveStateManagerTest(engine::RuntimePlatform::LinuxEditor) {}
};

TEST_F(SaveStateInEditorTest, AnExistingNamedStateIsOverwrittenOnlyWhenThePlayerSaysSo) {
    const SaveStateInfo info("slot", SaveStateInfo::Source::DuringGameplaySave);
    const std::string file = SaveStateManager::AbsoluteStreamingAssetsFileDirectory() + "/slot.txt";
    const auto fileHoldsGold = [&](int gold) {
        auto text = engine::ReadFileText(file);
        return text &&
               text->find("\"KindsOwnerGold\":{\"$content\":" + std::to_string(gold) + ",") != std::string::npos;
    };
    Kinds().saveGold->SetValue(1);
    SaveStateManager::SaveCurrentState(info);
    ASSERT_TRUE(fileHoldsGold(1));

    Kinds().saveGold->SetValue(2);
    SaveStateManager::SaveCurrentState(info);
    Step();
    auto dialogs = engine::FindObjectsOfType<Vorn::NativeDialog::NativeDialogEditor>(true);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0]->textTitle->text, "File Already Exists");
    EXPECT_EQ(dialogs[0]->textMessage->text, "Do you want to overwrite");
    dialogs[0]->OnNoButtonPressed();
    EXPECT_TRUE(fileHoldsGold(1));

    SaveStateManager::SaveCurrentState(info);
    Step();
    dialogs[0]->OnOkButtonPressed();
    EXPECT_TRUE(fileHoldsGold(2));
}

TEST_F(SaveStateManagerTest, AnUnreadableNamedStateReportsFalseAndAppliesNothing) {
    std::filesystem::create_directories(SaveStateManager::AbsoluteStreamingAssetsFileDirectory());
    std::ofstream(SaveStateManager::AbsoluteStreamingAssetsFileDirectory() + "/broken.txt") << "{\"saveState";
    Kinds().saveGold->SetValue(6);
    std::vector<bool> results;
    SaveStateManager::LoadSaveState(
        SaveStateInfo("broken", SaveStateInfo::Source::DuringGameplaySave),
        [&](bool loaded) { results.push_back(loaded); }, std::nullopt);
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_TRUE(engine::Log::AnyContaining(
        "Could not load state from file. Couldn't deserialize to either save state or cloud save state"));
    EXPECT_FALSE(SaveManager::SaveBlock());
    EXPECT_EQ(Gold().Value(), 6);
}

TEST_F(SaveStateManagerTest, NamesThatLeaveTheFolderAndProjectStatesAreRefused) {
    for (const char* name : {"", "..", "../escape", "a/b", "a\\b"}) {
        engine::Log::ClearCaptured();
        SaveStateManager::SaveCurrentState(SaveStateInfo(name, SaveStateInfo::Source::DuringGameplaySave));
        EXPECT_TRUE(engine::Log::AnyContaining("Invalid save state name")) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "Vorn" / "escape.txt"));
    EXPECT_TRUE(SaveStateManager::GetSaveStateInfos().empty());

    SaveStateManager::DeleteSaveState(SaveStateInfo("asset", SaveStateInfo::Source::EditorAsset));
    EXPECT_TRUE(engine::Log::AnyContaining(
        "Cannot delete save states stored in project from here. Just delete them in the Editor"));
}

}  // namespace
