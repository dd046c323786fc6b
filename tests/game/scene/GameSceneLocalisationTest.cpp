/*
 * Runs only the localisation part of the game scene against a translation sheet that each test
 * writes itself. StartWithSheet() puts the text into a temporary program folder and loads a small
 * scene that builds that part; the tests then ask LocalisationManager for texts.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/loop/Application.h"
#include "engine/storage/DataFolders.h"
#include "game/board/tuning/BoardTuning.h"
#include "game/localisation/LocalisationManager.h"
#include "game/localisation/TranslationSheet.h"
#include "game/scene/GameSceneParts.h"
#include "support/EngineTest.h"
#include "support/TemporaryFolder.h"

namespace {

class GameSceneLocalisationTest : public testing_support::EngineTest {
protected:
    // The order matters: the program folder is set before ShippedPath() is used, and the unnamed
    // stream closes at the end of its statement, so the whole text is on disk before the scene
    // reads it.
    void StartWithSheet(const char* text) {
        engine::DataFolders::SetProgram(program.Path());
        std::filesystem::create_directories(TranslationSheet::ShippedPath().parent_path());
        std::ofstream(TranslationSheet::ShippedPath()) << text;
        AddScene("Game", [this](engine::Scene&) {
            GameSceneParts parts{tuning};
            BuildLocalisation(parts);
        });
        LoadNow("Game");
    }

    testing_support::TemporaryFolder program;
    BoardTuning tuning;
};

TEST_F(GameSceneLocalisationTest, ADamagedSheetIsLoggedAndEveryTextShowsNotLocalised) {
    StartWithSheet("{\"Translations\": [");
    EXPECT_TRUE(LogContains("The translation sheet was refused, so texts show \"Not Localised\""));
    EXPECT_EQ(LocalisationManager::Instance()->GetLocalisedString("soul_requirement"), "Not Localised");
}

TEST_F(GameSceneLocalisationTest, TheSheetIsImportedBeforeTheManagerKeepsOnlyItsLanguage) {
    engine::Application::SetSystemLanguage(engine::SystemLanguage::German);
    StartWithSheet(R"({"Translations": [{"Key":"w_max","English":"Max","German":"Max."}]})");
    LocalisationManager& texts = *LocalisationManager::Instance();
    // The full stop tells the languages apart: the English column would give "Max".
    EXPECT_EQ(texts.GetLocalisedString("w_max"), "Max.");
    EXPECT_TRUE(texts.languages.empty());
}

}  // namespace
