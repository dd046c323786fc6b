/*
 * Checks the controller that shows a consent screen object and passes its button presses to the
 * two callbacks given to DisplayConsentScreen. The fixture owns the sequence of answers: each
 * callback appends a word, so a test compares what was called and in which order.
 */
#include "framework/privacy/GDPRConsentController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "support/EngineTest.h"

namespace {

class GDPRConsentControllerTest : public testing_support::EngineTest {
protected:
    GDPRConsentControllerTest() {
        // The member initialisers have already created the screen here. It starts hidden, so
        // finding it active later is the work of DisplayConsentScreen.
        screen->SetActive(false);
        controller = engine::GameObject::Create("Consent")->AddComponent<GDPRConsentController>();
        controller->consentScreen = screen;
    }

    void Show() {
        controller->DisplayConsentScreen([this](bool given) { answers.push_back(given ? "given" : "refused"); },
                                         [this] { answers.push_back("terms"); });
    }

    engine::GameObject* screen = engine::GameObject::Create("Screen");
    GDPRConsentController* controller = nullptr;
    std::vector<std::string> answers;
};

TEST_F(GDPRConsentControllerTest, TheScreenShowsUntilAcceptAndAnswersBothButtons) {
    Show();
    EXPECT_TRUE(screen->ActiveSelf());
    controller->OnViewTermsButtonPressed();
    // Viewing the terms leaves the screen open; the accept press is what hides it.
    EXPECT_TRUE(screen->ActiveSelf());
    controller->OnAcceptButtonPressed();
    EXPECT_FALSE(screen->ActiveSelf());
    EXPECT_EQ(answers, (std::vector<std::string>{"terms", "given"}));
}

TEST_F(GDPRConsentControllerTest, WithoutAScreenTheButtonsStillAnswerAndTheGapIsLogged) {
    controller->consentScreen = nullptr;
    // No callbacks have been handed over yet, so this press must pass without an answer. The
    // single "given" below comes from the second press.
    controller->OnAcceptButtonPressed();
    Show();
    controller->OnAcceptButtonPressed();
    EXPECT_EQ(answers, std::vector<std::string>{"given"});
    EXPECT_TRUE(LogContains("GDPRConsentController has no consent screen set in the scene"));
}

}  // namespace
