// The game scene's texts, screen stack and sound as the player meets them.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/loop/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/general/ObjectFinder.h"
#include "game/board/BoardMerges.h"
#include "game/board/CenterToObject.h"
#include "game/localisation/TranslationSheet.h"
#include "game/progression/SoulGemMenu.h"
#include "game/screens/AudioManager.h"
#include "game/screens/UIManager.h"
#include "support/game/scene/GameSceneTest.h"

namespace {

using testing_support::GameSceneTest;

// Finds the first component of type T whose object has exactly this name, or null. Callers here
// use the result directly, so a renamed object stops the test.
template <class T>
T* Named(std::string_view name) {
    for (T* found : ObjectFinder::FindAllObjectsOfType<T>())
        if (found->GetGameObject()->Name() == name) return found;
    return nullptr;
}

class GameSceneServicesTest : public GameSceneTest {
protected:
    SoulGemMenu& Prestige() const { return *ObjectFinder::FindObjectOfType<SoulGemMenu>(); }
    static UIManager& Stack() { return *UIManager::Instance(); }
    static float BackingAlpha() { return Stack().panelBacking->color.a; }

    // Presses the button component directly instead of tapping its place on the screen, then runs
    // one frame so the opening takes effect before the checks.
    void OpenPrestige() {
        Named<engine::Button>("PrestigeButton")->Press();
        Step();
    }

    // What the effects source would have played, by clip.
    static std::vector<engine::PlayedSound> Played(std::string_view clip) {
        // Collects copies in the order they were played. The clip name must match exactly,
        // including case: "Click" but "merge".
        std::vector<engine::PlayedSound> sounds;
        for (const engine::PlayedSound& sound : AudioManager::Instance()->audioSource->Played())
            if (sound.clipName == clip) sounds.push_back(sound);
        return sounds;
    }
};

// ---- Texts

struct DeviceCase {
    // Becomes the last part of the test's name, so it must be unique and hold only characters that
    // GoogleTest accepts there.
    const char* name;
    engine::SystemLanguage device;
    engine::SystemLanguage shown;  // the sheet column the texts come from
};

class GameSceneLanguageTest : public GameSceneServicesTest, public ::testing::WithParamInterface<DeviceCase> {};

TEST_P(GameSceneLanguageTest, TextsComeFromTheSheetInTheDevicesLanguage) {
    // The language is set before Restart() because the scene takes up its language while it
    // starts; the scene already running keeps the old one.
    deviceLanguage = GetParam().device;
    Restart();
    OpenPrestige();

    const std::optional<LocCollection> sheet = TranslationSheet::Read(TranslationSheet::ShippedPath());
    ASSERT_TRUE(sheet);
    // The expected text is read from the shipped sheet, so a reworded translation does not break
    // the test. The assertion after the loop catches a missing row, which would otherwise leave
    // nothing to compare with.
    std::string expected;
    for (const LocalisationItem& row : sheet->Translations)
        if (row.Key == "soul_requirement") expected = *row.Column(GetParam().shown);
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(Named<engine::Text>("RequirementLabel")->text, expected);
    // Falling back to English for Japanese must not log an error either.
    EXPECT_EQ(ErrorCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Devices, GameSceneLanguageTest,
    ::testing::Values(DeviceCase{"English", engine::SystemLanguage::English, engine::SystemLanguage::English},
                      DeviceCase{"German", engine::SystemLanguage::German, engine::SystemLanguage::German},
                      // Not among the sheet's tables: the first one, English.
                      DeviceCase{"Japanese", engine::SystemLanguage::Japanese, engine::SystemLanguage::English}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The screen stack

TEST_F(GameSceneServicesTest, AScreenOpensOverADimmedBoardAndTheBackKeyClosesIt) {
    EXPECT_TRUE(Stack().ScreenClear());
    EXPECT_FLOAT_EQ(BackingAlpha(), 0.0f);

    OpenPrestige();
    // The backing fades in from 0, so its full alpha can be checked only after the whole fade
    // time.
    AdvanceSeconds(UIManager::BackingFadeSeconds);
    EXPECT_TRUE(Prestige().IsOpen());
    EXPECT_TRUE(Stack().StackContains(Prestige().ScreenID()));
    EXPECT_FLOAT_EQ(BackingAlpha(), UIManager::BackingAlpha);
    // Drawn after the backing, so the screen itself is not dimmed.
    EXPECT_GT(Prestige().GetGameObject()->GetSiblingIndex(), Stack().panelBacking->GetGameObject()->GetSiblingIndex());

    PressBack();
    // Closing has two stages: IsOpen() and the stack change at once, while the object stays until
    // CloseDelay has passed and is inactive only then.
    EXPECT_FALSE(Prestige().IsOpen());
    EXPECT_TRUE(Stack().ScreenClear());
    AdvanceSeconds(UIScreen::CloseDelay);
    EXPECT_FALSE(Prestige().GetGameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(BackingAlpha(), 0.0f);
    // The back key was used up by closing the screen, so it must not also send the app to the
    // background.
    EXPECT_EQ(engine::Application::MoveToBackgroundCount(), 0);
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(GameSceneServicesTest, TheBackKeyWithNothingOpenSendsTheAppToTheBackground) {
    PressBack();
    EXPECT_EQ(engine::Application::MoveToBackgroundCount(), 1);  // the player reports Android
}

// ---- Sound

TEST_F(GameSceneServicesTest, OpeningAndClosingAScreenClicksThroughTheEffectsSource) {
    OpenPrestige();
    // An assertion rather than an expectation, because the lines below read element 0.
    ASSERT_EQ(Played("Click").size(), 1u);
    EXPECT_TRUE(Played("Click")[0].oneShot);
    EXPECT_FLOAT_EQ(Played("Click")[0].volume, 1.0f);

    AdvanceSeconds(AudioManager::Instance()->clearPeriod);
    PressBack();
    // Played() still holds the opening click, so the closing one brings the count from 1 to 2.
    EXPECT_EQ(Played("Click").size(), 2u);
}

TEST_F(GameSceneServicesTest, AMergeByHandSoundsOnceAtHalfVolume) {
    // The forge is paused before the board is set, so that the two equal tiles are the only thing
    // this test works with.
    PauseForge();
    SetBoard({2, 2});
    ASSERT_TRUE(BoardMerges::Find()->Merge(&Slot(0), &Slot(1), false, false));
    ASSERT_EQ(Played("merge").size(), 1u);
    EXPECT_FLOAT_EQ(Played("merge")[0].volume, 0.5f);
}

}  // namespace
