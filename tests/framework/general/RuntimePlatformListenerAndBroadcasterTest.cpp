/*
 * Checks which of two events a platform listener raises, with and without inversion. Each table
 * row sets the running platform, builds a new listener on an inactive object and enables it twice.
 * Both events write a word into one story, which is compared with the row's expected word. The
 * platform is set before the object is activated, because activation already raises the first
 * event.
 */
#include "framework/general/RuntimePlatformListenerAndBroadcaster.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "support/framework/core/FrameworkTest.h"

namespace {

using engine::RuntimePlatform;
using testing_support::Story;
using Vorn::General::RuntimePlatformListenerAndBroadcaster;

class RuntimePlatformListenerAndBroadcasterTest : public testing_support::FrameworkTest {
protected:
    RuntimePlatformListenerAndBroadcasterTest() {
        AddScene("Game");
        LoadNow("Game");
    }

    // Set up inactive, so that the first enable sees the fields.
    RuntimePlatformListenerAndBroadcaster* Listener(RuntimePlatform platform, bool invertMatch) {
        object = engine::GameObject::Create("Listener");
        object->SetActive(false);
        auto* listener = object->AddComponent<RuntimePlatformListenerAndBroadcaster>();
        listener->runtimePlatform = platform;
        listener->invertMatch = invertMatch;
        listener->matchEvent.Add([this] { story.push_back("match"); });
        listener->mismatchEvent.Add([this] { story.push_back("mismatch"); });
        return listener;
    }

    engine::GameObject* object = nullptr;
};

struct PlatformCase {
    RuntimePlatform running;
    RuntimePlatform named;
    bool invertMatch;
    const char* raised;
};

TEST_F(RuntimePlatformListenerAndBroadcasterTest, RaisesMatchOrMismatchWheneverEnabled) {
    // Inversion swaps the outcome of comparing the two platforms: LinuxEditor against Android
    // differs, so the inverted listener raises "match".
    const PlatformCase cases[] = {
        {RuntimePlatform::Android, RuntimePlatform::Android, false, "match"},
        {RuntimePlatform::IPhonePlayer, RuntimePlatform::Android, false, "mismatch"},
        {RuntimePlatform::Android, RuntimePlatform::Android, true, "mismatch"},
        {RuntimePlatform::LinuxEditor, RuntimePlatform::Android, true, "match"},
    };
    for (const PlatformCase& c : cases) {
        SCOPED_TRACE(std::string(engine::Platform::Name(c.running)) + (c.invertMatch ? ", inverted" : ""));
        // The fixture lives through all four rows, so words from the previous row would otherwise
        // still be in the story.
        story.clear();
        engine::Platform::SetCurrent(c.running);
        auto* listener = Listener(c.named, c.invertMatch);
        object->SetActive(true);
        listener->SetEnabled(false);
        listener->SetEnabled(true);
        // One word comes from activating the object and one from enabling the component again; the
        // disabling in between adds none.
        EXPECT_EQ(story, (Story{c.raised, c.raised}));
    }
}

}  // namespace
