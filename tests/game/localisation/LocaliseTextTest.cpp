/*
 * Checks that the text components write into their text elements when a scene starts, and that
 * labels for adverts go blank once adverts are removed. StartScene builds a manager with the
 * sample tables, a plain label, two advert labels, one of them below an inactive object, and a
 * counter with a formatted text. Later changes reach the labels through the manager's
 * RefreshLocaliseAdButtons.
 */
#include "game/localisation/LocaliseText.h"

#include <gtest/gtest.h>

#include "engine/loop/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/adverts/AdvertManager.h"
#include "game/localisation/LocalisationManager.h"
#include "game/localisation/LocaliseFormat.h"
#include "support/EngineTest.h"
#include "support/game/localisation/SampleSheet.h"

namespace {

using engine::GameObject;

class LocaliseTextTest : public testing_support::EngineTest {
protected:
    // Set before any test builds its scene, because the manager chooses its language while the
    // scene loads.
    LocaliseTextTest() { engine::Application::SetSystemLanguage(engine::SystemLanguage::German); }

    void StartScene() {
        AddScene("Game", [this](engine::Scene&) {
            auto* manager = GameObject::Create("Localisation")->AddComponent<LocalisationManager>();
            // The tables are filled while the scene is still being built, so they are there when
            // the labels ask for their texts.
            manager->SetupLanguages(testing_support::SampleSheet());
            plain = Label("Title", "greeting", false);
            advert = Label("Watch advert", "greeting", true);
            GameObject* hidden = GameObject::Create("Hidden menu");
            // Only the parent is switched off. The label below it is inactive through its parent,
            // as in a menu that is still closed.
            hidden->SetActive(false);
            hiddenAdvert = Label("Hidden advert", "greeting", true);
            hiddenAdvert->GetGameObject()->SetParent(hidden);
            GameObject* counter = GameObject::Create("Counter");
            counterText = counter->AddComponent<engine::Text>();
            auto* format = counter->AddComponent<LocaliseFormat>();
            format->id = "items";
            // Together with the German "items" text, "{0} Gegenstände aus {1}", these give "7
            // Gegenstände aus Stahl".
            format->format = {"7", "Stahl"};
        });
        LoadNow("Game");
    }

    static engine::Text* Label(const char* name, const char* id, bool hasOverride) {
        GameObject* object = GameObject::Create(name);
        auto* text = object->AddComponent<engine::Text>();
        // A starting text that no table holds, so a label its component never wrote to is easy to
        // tell from a localised or blanked one.
        text->text = "placeholder";
        auto* localise = object->AddComponent<LocaliseText>();
        localise->id = id;
        // Marks a label that must go blank when adverts are removed; labels without it keep their
        // text.
        localise->hasOverride = hasOverride;
        return text;
    }

    engine::Text* plain = nullptr;
    engine::Text* advert = nullptr;
    engine::Text* hiddenAdvert = nullptr;
    engine::Text* counterText = nullptr;
};

TEST_F(LocaliseTextTest, AtStartTheTextElementShowsTheLocalisedText) {
    StartScene();
    EXPECT_EQ(plain->text, "Hello (de)");
    EXPECT_EQ(advert->text, "Hello (de)");
    EXPECT_EQ(counterText->text, "7 Gegenstände aus Stahl");
}

TEST_F(LocaliseTextTest, AnAdvertLabelIsBlankWhenAdvertsWereRemovedBeforeStart) {
    // Adverts are removed before the scene exists and no refresh follows, so the label has to
    // check this itself at start.
    Vorn::Adverts::AdvertManager::SetManualRemoveAds(true);
    StartScene();
    EXPECT_EQ(advert->text, "");
    EXPECT_EQ(plain->text, "Hello (de)");
}

TEST_F(LocaliseTextTest, RemovingAdvertsLaterBlanksEveryAdvertLabelOfTheScene) {
    StartScene();

    // Run first with adverts still on, to show that the refresh alone does not blank a label.
    LocalisationManager::Instance()->RefreshLocaliseAdButtons();
    EXPECT_EQ(advert->text, "Hello (de)");  // a refresh leaves the text while adverts show

    Vorn::Adverts::AdvertManager::SetManualRemoveAds(true);
    // Labels already on screen are brought up to date by this call, so it has to follow the
    // removal.
    LocalisationManager::Instance()->RefreshLocaliseAdButtons();
    EXPECT_EQ(advert->text, "");
    EXPECT_EQ(hiddenAdvert->text, "");  // inactive objects too: a menu opened later must not show it
    EXPECT_EQ(plain->text, "Hello (de)");
}

TEST_F(LocaliseTextTest, WithoutATextElementItSaysSo) {
    AddScene("Game", [](engine::Scene&) {
        // This manager has no tables, which does not matter here: the message is about the absent
        // text element and names the object and its id.
        GameObject::Create("Localisation")->AddComponent<LocalisationManager>();
        GameObject::Create("Bare")->AddComponent<LocaliseText>()->id = "greeting";
    });
    LoadNow("Game");
    EXPECT_TRUE(LogContains("[LocaliseText] Bare has no text element for \"greeting\""));
}

}  // namespace
