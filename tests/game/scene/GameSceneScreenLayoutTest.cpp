// The HUD and its screens as a player meets them: every button stands where a tap reaches it,
// opens its screen, and the screen closes by its own button and by the back key; an open screen
// stands over a dimmed HUD, and what it holds has a place inside it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectSearch.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/board/BoardShops.h"
#include "game/localisation/LocalisationManager.h"
#include "game/localisation/LocaliseText.h"
#include "game/progression/AchievementController.h"
#include "game/progression/SoulGemMenu.h"
#include "game/progression/UpgradeController.h"
#include "game/screens/UIManager.h"
#include "game/screens/UIScreen.h"
#include "support/game/scene/GameSceneTest.h"

namespace {

using engine::GameObject;

class GameSceneScreenLayoutTest : public testing_support::GameSceneTest {
protected:
    // One frame runs before each test body, so the tests look at a scene that has already been
    // stepped.
    GameSceneScreenLayoutTest() { Step(); }

    // Returns the first object with this name that has a RectTransform, inactive ones included, or
    // null when there is none. With duplicate names the search order decides which is found.
    static GameObject* Named(const std::string& name) {
        for (engine::RectTransform* rect : engine::FindObjectsOfType<engine::RectTransform>(true))
            if (rect->GetGameObject()->Name() == name) return rect->GetGameObject();
        return nullptr;
    }

    // Rectangles are compared in canvas coordinates, so objects under different parents can be
    // measured against each other. The object must have a RectTransform, as the result is used
    // without a check.
    static engine::Rect ScreenRect(const GameObject& object) {
        return object.GetComponent<engine::RectTransform>()->CanvasRect();
    }

    static UIScreen* UpgradeScreen() {
        return BoardShops::Find()->BoardObject()->GetComponent<UpgradeController>()->upgradeScreen;
    }
    static UIScreen* PrestigeScreen() { return engine::FindObjectOfType<SoulGemMenu>(true); }
    static UIScreen* AchievementsScreen() { return AchievementController::Instance()->achievementScreen.Get(); }
};

// Names one HUD button and the child that closes its screen. The close path is looked up below the
// screen's own object, since several screens use the same name for it.
struct HudButton {
    const char* button;
    const char* closeButton;  // on the screen it opens
};

// The order must match the screens list in the test below, which pairs the two by index: entry 1,
// PrestigeButton, goes with PrestigeScreen().
constexpr HudButton HudButtons[] = {
    {"ForgeUpgradesButton", "Close"},
    {"PrestigeButton", "CloseButton"},
    {"AchievementsButton", "Close"},
};

TEST_F(GameSceneScreenLayoutTest, EachHudButtonOpensItsScreenAndCloseOrBackClosesIt) {
    const std::vector<UIScreen*> screens{UpgradeScreen(), PrestigeScreen(), AchievementsScreen()};
    for (std::size_t i = 0; i < screens.size(); ++i) {
        SCOPED_TRACE(HudButtons[i].button);
        GameObject* button = Named(HudButtons[i].button);
        ASSERT_NE(button, nullptr);

        Tap(*button);
        ASSERT_TRUE(screens[i]->IsOpen());
        // The back key is tried first, then the screen is opened again for its own button.
        // IsOpen() must turn false at once in both cases, without waiting for CloseDelay.
        PressBack();
        EXPECT_FALSE(screens[i]->IsOpen());

        // There is no wait for CloseDelay after the back key, so this also covers opening a screen
        // again while its closing may still be running.
        Tap(*button);
        ASSERT_TRUE(screens[i]->IsOpen());
        GameObject* close = screens[i]->GetGameObject()->Find(HudButtons[i].closeButton);
        ASSERT_NE(close, nullptr);
        Tap(*close);
        EXPECT_FALSE(screens[i]->IsOpen());
        // Lets the closing finish, with a small margin, so the next HUD button is tapped with this
        // screen gone.
        AdvanceSeconds(UIScreen::CloseDelay + 0.1);
    }
}

TEST_F(GameSceneScreenLayoutTest, TheHudButtonsStandApartInsideTheScreen) {
    const char* bar[] = {"ForgeUpgradesButton", "PrestigeButton", "AchievementsButton", "QuickMerge", "IncomeStyle"};
    // The canvas area that the buttons must stay within, in the same coordinates as ScreenRect().
    const engine::Rect screen{0, 0, 1080, 1920};
    std::vector<engine::Rect> placed;
    for (const char* name : bar) {
        SCOPED_TRACE(name);
        GameObject* button = Named(name);
        ASSERT_NE(button, nullptr);
        const engine::Rect rect = ScreenRect(*button);
        // An empty rectangle could pass the bounds and overlap checks without being tappable, so a
        // width is required as well.
        EXPECT_GT(rect.width, 0);
        EXPECT_GE(rect.x, screen.x);
        EXPECT_GE(rect.y, screen.y);
        EXPECT_LE(rect.XMax(), screen.XMax());
        EXPECT_LE(rect.YMax(), screen.YMax());
        // Each button is compared only with those placed before it, which covers every pair once:
        // five buttons give 0+1+2+3+4 = 10 comparisons.
        for (const engine::Rect& other : placed) EXPECT_FALSE(rect.Overlaps(other));
        placed.push_back(rect);
    }
}

// The painter draws siblings in order, later on top: the backing must come after every HUD
// part and before the open screen.
TEST_F(GameSceneScreenLayoutTest, AnOpenScreenStandsOverABackingThatCoversTheWholeHud) {
    Tap(*Named("ForgeUpgradesButton"));
    ASSERT_TRUE(UpgradeScreen()->IsOpen());
    GameObject* backing = UIManager::Instance()->panelBacking->GetGameObject();
    GameObject* canvas = backing->GetParent();
    // The backing is a child of the canvas, so the loop below always finds its index and the
    // starting 0 is only a placeholder.
    std::size_t backingPlace = 0;
    for (std::size_t i = 0; i < canvas->ChildCount(); ++i)
        if (canvas->GetChild(i) == backing) backingPlace = i;
    for (std::size_t i = 0; i < canvas->ChildCount(); ++i) {
        const GameObject* child = canvas->GetChild(i);
        // Inactive children, such as closed screens, are not drawn, so their place does not
        // matter. The backing is not compared with itself.
        if (!child->ActiveSelf() || child == backing) continue;
        const bool isOpenScreen = child == UpgradeScreen()->GetGameObject();
        // Checks both directions at once. With the backing at 7, a HUD part at 3 gives false on
        // both sides and the open screen at 8 gives true on both; an active HUD part at 9 would
        // fail.
        EXPECT_EQ(i > backingPlace, isOpenScreen) << child->Name();
    }
}

TEST_F(GameSceneScreenLayoutTest, EveryTextAndControlOfAScreenHasAPlaceInsideIt) {
    // Closed screens are included, so every screen's layout is checked without opening it.
    for (UIScreen* screen : engine::FindObjectsOfType<UIScreen>(true)) {
        GameObject* object = screen->GetGameObject();
        SCOPED_TRACE(object->Name());
        ASSERT_NE(object->GetComponent<engine::RectTransform>(), nullptr);
        const engine::Rect panel = ScreenRect(*object);
        std::vector<GameObject*> parts;
        for (engine::Text* text : object->GetComponentsInChildren<engine::Text>(true))
            parts.push_back(text->GetGameObject());
        // An object that has both a text and a control is listed twice, which only repeats its
        // checks.
        for (engine::Selectable* control : object->GetComponentsInChildren<engine::Selectable>(true))
            parts.push_back(control->GetGameObject());
        for (GameObject* part : parts) {
            SCOPED_TRACE(part->Name());
            ASSERT_NE(part->GetComponent<engine::RectTransform>(), nullptr);
            const engine::Rect rect = ScreenRect(*part);
            // Half a unit of slack absorbs rounding in the layout: with the panel's left edge at
            // 100, a part at 99.6 passes and one at 99.4 fails.
            EXPECT_GE(rect.x, panel.x - 0.5f);
            EXPECT_LE(rect.XMax(), panel.XMax() + 0.5f);
            EXPECT_GE(rect.y, panel.y - 0.5f);
            EXPECT_LE(rect.YMax(), panel.YMax() + 0.5f);
        }
    }
}

// The prestige screen's two amounts are bare numbers: each stands beside a caption that says
// what it counts, inside the panel and clear of the other texts.
TEST_F(GameSceneScreenLayoutTest, ThePrestigeAmountsStandBesideTheirCaptions) {
    Tap(*Named("PrestigeButton"));
    SoulGemMenu* menu = engine::FindObjectOfType<SoulGemMenu>(true);
    ASSERT_TRUE(menu->IsOpen());
    const engine::Rect panel = ScreenRect(*menu->GetGameObject());
    // Pairs each amount with the translation key its caption must carry, so swapped captions fail
    // even though both texts are valid.
    const struct {
        engine::Text* amount;
        const char* captionKey;
    } amounts[] = {{menu->currentSoulGems, "soul_held"}, {menu->resetSoulGems, "soul_gain"}};
    // Kept across both rounds of the loop, so captions and amounts are compared with those of the
    // other pair too: four rectangles, six comparisons.
    std::vector<engine::Rect> placed;
    for (const auto& [amount, key] : amounts) {
        SCOPED_TRACE(key);
        // The caption is found through the amount's parent, so the two must stay under one parent
        // in the scene.
        GameObject* caption = amount->GetGameObject()->GetParent()->Find("Caption");
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->GetComponent<LocaliseText>()->id, key);
        const std::string shown = caption->GetComponent<engine::Text>()->text;
        EXPECT_FALSE(shown.empty());
        // The key alone would not prove what the player sees, so the displayed text is compared
        // with the translation as well.
        EXPECT_EQ(shown, LocalisationManager::Instance()->GetLocalisedString(key));
        for (const GameObject* part : {caption, amount->GetGameObject()}) {
            const engine::Rect rect = ScreenRect(*part);
            EXPECT_GT(rect.width, 0);
            EXPECT_GE(rect.x, panel.x);
            EXPECT_LE(rect.XMax(), panel.XMax());
            EXPECT_GE(rect.y, panel.y);
            EXPECT_LE(rect.YMax(), panel.YMax());
            for (const engine::Rect& other : placed) EXPECT_FALSE(rect.Overlaps(other));
            placed.push_back(rect);
        }
        // Read left to right: the caption, then its amount.
        EXPECT_LT(ScreenRect(*caption).x, ScreenRect(*amount->GetGameObject()).x);
    }
}

TEST_F(GameSceneScreenLayoutTest, EveryButtonOfTheHudAndItsScreensSaysWhatItDoes) {
    for (engine::Button* button : engine::FindObjectsOfType<engine::Button>(true)) {
        const GameObject* object = button->GetGameObject();
        if (object->Name() == "ForgeButton") continue;  // the forge's tile shows what it makes
        // Only the presence of a text is checked, not its content, and an inactive text counts.
        EXPECT_FALSE(object->GetComponentsInChildren<engine::Text>(true).empty()) << object->Name();
    }
}

TEST_F(GameSceneScreenLayoutTest, EveryLabelHasItsTranslation) {
    LocalisationManager* texts = LocalisationManager::Instance();
    ASSERT_NE(texts, nullptr);
    // GetLocalisedString() answers "Not Localised" for a text it cannot give, so that reply marks
    // a label whose id has no translation. The check covers the language the scene started in.
    for (LocaliseText* label : engine::FindObjectsOfType<LocaliseText>(true))
        EXPECT_NE(texts->GetLocalisedString(label->id), "Not Localised") << label->id;
}

}  // namespace
