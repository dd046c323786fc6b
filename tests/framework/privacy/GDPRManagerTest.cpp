/*
 * Checks how GDPRManager chooses between the native dialog and a custom consent screen found among
 * the program types, and what it does with the answer. A test puts its type registry in place
 * first, then loads a scene, which starts the request, and finally presses the callbacks that the
 * screen has kept. Exactly one registered screen is used; with none or two the native dialog asks.
 */
#include "framework/privacy/GDPRManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/loop/Application.h"
#include "engine/reflection/TypeRegistry.h"
#include "framework/core/ProgramTypes.h"
#include "framework/privacy/CustomConsentHandler.h"
#include "framework/privacy/PrivacyManager.h"
#include "support/framework/privacy/PrivacyTest.h"

namespace {

using testing_support::Story;
using Vorn::Privacy::PrivacyManager;
using Vorn::Privacy::GDPR::CustomConsentHandler;
using Vorn::Privacy::GDPR::GDPRManager;

// A custom consent screen that keeps what it was handed, for the test to press.
class TestConsentScreen : public CustomConsentHandler {
    VORN_CLASS(TestConsentScreen, CustomConsentHandler)

public:
    // Keeps the callbacks past the call, so the test can press them later and more than once. A
    // new request replaces the earlier pair, and the count shows whether the screen was asked
    // again.
    void HandleConsent(Callback onConsentGiven, Callback onRequestViewTerms) override {
        ++shown;
        accept = std::move(onConsentGiven);
        viewTerms = std::move(onRequestViewTerms);
    }

    int shown = 0;
    Callback accept, viewTerms;
};

// Differs from its base only in being another type, which raises the number of handlers to two.
class OtherTestConsentScreen : public TestConsentScreen {
    VORN_CLASS(OtherTestConsentScreen, TestConsentScreen)
};

// The static is built on the first call, and later calls return the same pointer.
std::shared_ptr<const engine::TypeRegistry> OneScreenTypes() {
    static const auto types = Vorn::Core::BuildProgramTypes(
        [](engine::TypeRegistry& registry) { registry.Class<TestConsentScreen>("PrivacyTest.TestConsentScreen"); });
    return types;
}

// Returns the same pointer on each call as well; the case loop depends on that when it compares a
// case's types with this registry to know whether to expect the error.
std::shared_ptr<const engine::TypeRegistry> TwoScreenTypes() {
    static const auto types = Vorn::Core::BuildProgramTypes([](engine::TypeRegistry& registry) {
        registry.Class<TestConsentScreen>("PrivacyTest.TestConsentScreen");
        registry.Class<OtherTestConsentScreen>("PrivacyTest.OtherTestConsentScreen");
    });
    return types;
}

const char* const SeveralHandlersError =
    "GDPRManager: GDPR system error. There are more than 1 custom consent handlers implemented in the assembly. "
    "Please only implement one";

class GDPRManagerTest : public testing_support::PrivacyTest {
protected:
    // Null when the manager has no custom handler, as dynamic_cast passes a null pointer through.
    static TestConsentScreen* Screen() { return dynamic_cast<TestConsentScreen*>(GDPRManager::ConsentHandlerCustom()); }
    // Matches a whole log line, not a part of one.
    static bool Logged(const std::string& line) {
        const std::vector<std::string> lines = PrivacyLogLines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
};

struct HandlerCase {
    const char* label;
    // When null, the case keeps the registry that the restart left in place.
    std::shared_ptr<const engine::TypeRegistry> types;
    bool native;
};

TEST_F(GDPRManagerTest, TheNativeDialogAsksUnlessExactlyOneCustomScreenExists) {
    const HandlerCase cases[] = {
        {"none", nullptr, true},
        {"one", OneScreenTypes(), false},
        {"two: logged, and the native dialog still asks", TwoScreenTypes(), true},
    };
    for (const HandlerCase& c : cases) {
        SCOPED_TRACE(c.label);
        // The order matters: a fresh run, then the types, then the scene load that makes the
        // manager choose.
        auto run = Restart(false);
        if (c.types) engine::UseTypeRegistry(c.types);
        LoadNow("Game");
        EXPECT_EQ(GDPRManager::UseNativeConsentDialogue(), c.native);
        EXPECT_EQ(dialogs.size(), c.native ? 1u : 0u);
        EXPECT_EQ(Screen() != nullptr, !c.native);
        // Without a custom screen the expression yields 1 and the check passes; with one, it must
        // have been shown exactly once.
        EXPECT_EQ(Screen() ? Screen()->shown : 1, 1);
        EXPECT_EQ(Logged(SeveralHandlersError), c.types == TwoScreenTypes());
    }
}

TEST_F(GDPRManagerTest, TheCustomScreenStaysOpenForTheTermsAndEndsTheSequenceOnConsent) {
    engine::UseTypeRegistry(OneScreenTypes());
    LoadNow("Game");
    ASSERT_NE(Screen(), nullptr);
    EXPECT_TRUE(Logged("GDPRManager: Project contains a custom GDPR screen. Showing that screen now"));

    Screen()->viewTerms();
    EXPECT_EQ(engine::Application::OpenedURLs(), std::vector<std::string>{PolicyUrl});
    // The custom screen is not asked again after the terms, unlike the native dialog, which is
    // shown anew after each view.
    EXPECT_EQ(Screen()->shown, 1);
    EXPECT_TRUE(Logged("GDPRManager: User requested to view GDPR terms"));

    // Drops the events raised up to here, so the comparison below holds just those caused by the
    // accept.
    story.clear();
    Screen()->accept();
    EXPECT_TRUE(Logged("GDPRManager: User has given GDPR consent"));
    EXPECT_TRUE(PrivacyManager::HasPlayerAcceptedTerms());
    EXPECT_EQ(story, (Story{"terms updated", "privacy updated", "requests complete"}));

    // With consent already given, a further request must not bring the screen back.
    GDPRManager::RequestGDPRConsent();
    EXPECT_EQ(Screen()->shown, 1);
}

TEST_F(GDPRManagerTest, ConsentCannotBeStoredBeforeTheSaveValuesLoad) {
    int changes = 0;
    GDPRManager::ConsentStateChangeAction().Add([&changes](bool) { ++changes; });
    // No scene has been loaded, so the saved value behind the consent is not there yet. The update
    // has to be refused with one logged error and without telling the listeners.
    GDPRManager::UpdateConsentState(true);
    EXPECT_FALSE(GDPRManager::HasGivenConsent());
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(ErrorCount(), 1u);
}

}  // namespace
