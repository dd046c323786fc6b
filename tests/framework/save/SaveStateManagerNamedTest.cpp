/*
 * Saves states under a name, lists them, loads them back and deletes them, with one text file per
 * state in the streaming assets folder. Saving to a free name writes at once, while a taken name
 * in the editor first asks through a dialog and is overwritten only after OK. Loading reports
 * through its callback: true for a state that was applied, false for text that cannot be parsed,
 * and no call at all when the file is gone. Names that could point outside the folder are refused
 * with a log line.
 */
#include "framework/save/SaveStateManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/Files.h"
#include "engine/platform/RuntimePlatform.h"
#include "engine/scene/ObjectSearch.h"
#include "engine/ui/Text.h"
#include "framework/dialog/NativeDialogEditor.h"
#include "framework/save/SaveManager.h"
#include "support/framework/save/SaveStateManagerTest.h"

namespace {

using testing_support::KindsOwner;
using testing_support::SaveStateManagerTest;
using namespace Vorn::Save;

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
    // The lambda would add a second result, so a size still at one shows that it was not called.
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
    // False when the file is missing. The comma after the number ends the match, so a search for 1
    // does not accept 10.
    const auto fileHoldsGold = [&](int gold) {
        auto text = engine::ReadFileText(file);
        return text &&
               text->find("\"KindsOwnerGold\":{\"$content\":" + std::to_string(gold) + ",") != std::string::npos;
    };
    Kinds().saveGold->SetValue(1);
    SaveStateManager::SaveCurrentState(info);
    // No step was needed: with no slot.txt yet there is nothing to ask, and the file is written
    // within the call.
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
    // The dialog found after the first question is used again without a new search, so it has to
    // outlive its No answer.
    dialogs[0]->OnOkButtonPressed();
    EXPECT_TRUE(fileHoldsGold(2));
}

TEST_F(SaveStateManagerTest, AnUnreadableNamedStateReportsFalseAndAppliesNothing) {
    // Nothing has been saved in this test, and ofstream does not create missing folders.
    std::filesystem::create_directories(SaveStateManager::AbsoluteStreamingAssetsFileDirectory());
    // The stream is a temporary that closes at the end of the statement, so the cut-off text is on
    // disk before the load.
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
    // An empty name, the parent folder and both kinds of slash; "../escape" would otherwise end up
    // one level higher.
    for (const char* name : {"", "..", "../escape", "a/b", "a\\b"}) {
        engine::Log::ClearCaptured();
        SaveStateManager::SaveCurrentState(SaveStateInfo(name, SaveStateInfo::Source::DuringGameplaySave));
        EXPECT_TRUE(engine::Log::AnyContaining("Invalid save state name")) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "Vorn" / "escape.txt"));
    EXPECT_TRUE(SaveStateManager::GetSaveStateInfos().empty());

    // The name is as plain as "slot" above, so the refusal comes from the EditorAsset source.
    SaveStateManager::DeleteSaveState(SaveStateInfo("asset", SaveStateInfo::Source::EditorAsset));
    EXPECT_TRUE(engine::Log::AnyContaining(
        "Cannot delete save states stored in project from here. Just delete them in the Editor"));
}

}  // namespace
