/*
 * Checks the events SceneLoader sends around loading and unloading: the first valid scene, each
 * loaded scene, and the pre-unload step that comes before a scene goes. Announced scenes stay in a
 * flagged set until they are unloaded or the engine refuses the request, which prevents a second
 * announcement. The tests subscribe first, make requests through SceneLoader or directly through
 * the engine, and step frames to let the loads finish. Unloads that skipped the pre-unload step
 * are expected to raise a dialog in development builds.
 */
#include "framework/core/SceneLoader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/RuntimePlatform.h"
#include "support/framework/core/FrameworkTest.h"

namespace {

using engine::LoadSceneMode;
using engine::Scene;
using engine::SceneManager;
using testing_support::Story;
using Vorn::SceneLoader;

class SceneLoaderTest : public testing_support::FrameworkTest {
protected:
    SceneLoaderTest() {
        for (const char* name : {"A", "B", "C"}) AddScene(name);
    }

    void FollowLoads() {
        SceneLoader::LoadedFirstValidSceneAction().Add([this] { story.push_back("first"); });
        SceneLoader::LoadedSceneAction().Add([this](Scene scene) { story.push_back("loaded:" + scene.Name()); });
    }
    void FollowPreUnloads() {
        SceneLoader::PreUnloadSceneAction().Add([this](Scene scene) { story.push_back("pre-unload:" + scene.Name()); });
    }
    // A and B loaded, A active.
    void LoadTwoScenes() {
        LoadNow("A");
        LoadNow("B", LoadSceneMode::Additive);
    }
};

// ---- Scene loaded

struct LoadCase {
    const char* label;
    std::vector<std::string> scenes;
    bool inEditor;
    Story expected;
};

TEST_F(SceneLoaderTest, FirstValidSceneIsAnnouncedOnceBeforeItsLoadedEvent) {
    // A scene with an empty name is not valid in a player, so it is skipped and the next named one
    // comes first. Inside the editor the same scene counts, which gives the entry "loaded:" with
    // no name after it.
    const LoadCase cases[] = {
        {"two named scenes", {"A", "B"}, false, {"first", "loaded:A", "loaded:B"}},
        {"empty name then named", {"", "B"}, false, {"first", "loaded:B"}},
        {"empty name only", {""}, false, {}},
        {"empty name inside the editor", {""}, true, {"first", "loaded:"}},
    };
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.label);
        // The first valid scene is announced once per run, so each case needs a new runtime, with
        // its scenes and listeners added again.
        auto fresh = FreshRuntime();
        for (const char* name : {"", "A", "B"}) AddScene(name);
        if (c.inEditor) engine::Platform::SetCurrent(engine::RuntimePlatform::LinuxEditor);
        story.clear();
        FollowLoads();
        for (const std::string& name : c.scenes) LoadNow(name);
        EXPECT_EQ(story, c.expected);
        EXPECT_EQ(SceneLoader::HasLoadedValidScene(), !c.expected.empty());
    }
}

// ---- Pre-unload step

TEST_F(SceneLoaderTest, SingleLoadFirstAnnouncesEachLoadedSceneOnceInManagerOrder) {
    LoadTwoScenes();
    FollowPreUnloads();
    SceneLoader::LoadScene("C");
    // Both announcements come during the call, before a frame has passed, while A and B are still
    // loaded and their state can be saved.
    EXPECT_EQ(story, (Story{"pre-unload:A", "pre-unload:B"}));
    EXPECT_EQ(SceneLoader::ScenesFlaggedPreDestroy().size(), 2u);
    Step();
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "C");
    // The flags go with the unloaded scenes; if they stayed, a later load of A or B could end
    // without an announcement.
    EXPECT_TRUE(SceneLoader::ScenesFlaggedPreDestroy().empty());
}

TEST_F(SceneLoaderTest, SceneAnnouncedBeforehandIsNotAnnouncedAgain) {
    LoadTwoScenes();
    FollowPreUnloads();
    // B is flagged here, so the async load adds only A, and the load by index finds both flagged
    // and adds nothing. That gives B before A, unlike the manager order.
    SceneLoader::OnBeforeSceneUnload(SceneManager::GetSceneByName("B"));
    SceneLoader::LoadSceneAsync("C");
    SceneLoader::LoadScene(SceneManager::BuildIndexOf("C"));
    EXPECT_EQ(story, (Story{"pre-unload:B", "pre-unload:A"}));
}

TEST_F(SceneLoaderTest, AdditiveLoadsAnnounceNothing) {
    LoadNow("A");
    FollowPreUnloads();
    SceneLoader::LoadScene("B", LoadSceneMode::Additive);
    Scene c = SceneLoader::LoadScene("C", engine::LoadSceneParameters{LoadSceneMode::Additive});
    SceneLoader::LoadSceneAsync(0, LoadSceneMode::Additive);
    Step();
    EXPECT_TRUE(story.empty());
    EXPECT_TRUE(c.IsLoaded());
    // A plus three additive loads. Nothing was unloaded, which is why there is nothing to
    // announce.
    EXPECT_EQ(SceneManager::SceneCount(), 4);
}

TEST_F(SceneLoaderTest, UnloadAnnouncesOnlyThatSceneOnceHoweverOftenItIsNamed) {
    LoadTwoScenes();
    FollowPreUnloads();
    // The same scene is named by name, by index and by handle; the first call announces it and the
    // other two find it flagged.
    auto byName = SceneLoader::UnloadSceneAsync("B");
    SceneLoader::UnloadSceneAsync(SceneManager::BuildIndexOf("B"));
    SceneLoader::UnloadSceneAsync(SceneManager::GetSceneByName("B"),
                                  engine::UnloadSceneOptions::UnloadAllEmbeddedSceneObjects);
    EXPECT_EQ(story, (Story{"pre-unload:B"}));
    Step();
    ASSERT_NE(byName, nullptr);
    EXPECT_TRUE(byName->IsDone());
    EXPECT_EQ(SceneManager::SceneCount(), 1);
    EXPECT_TRUE(SceneLoader::ScenesFlaggedPreDestroy().empty());
}

// A refused request unloads nothing; the scenes it announced must be announced again when
// they really go, or their state would not be saved then.
TEST_F(SceneLoaderTest, RequestsTheEngineRefusesLeaveTheirScenesToBeAnnouncedAgain) {
    LoadNow("A");
    FollowPreUnloads();
    // A is announced before the engine turns the request down, so the flag has to be taken back
    // afterwards.
    SceneLoader::LoadScene("Missing");
    EXPECT_EQ(SceneLoader::LoadScene(99, engine::LoadSceneParameters{}), Scene());
    EXPECT_EQ(SceneLoader::UnloadSceneAsync("A"), nullptr);  // the last loaded scene
    EXPECT_TRUE(SceneLoader::ScenesFlaggedPreDestroy().empty());
    // Drops the announcements of the refused requests, so that only the one for the real load is
    // compared.
    story.clear();
    SceneLoader::LoadScene("B");
    EXPECT_EQ(story, (Story{"pre-unload:A"}));
}

// ---- Unload without the pre-unload step

struct UnloadReportCase {
    const char* label;
    bool development;
    bool throughSceneLoader;
    bool preUnloadSubscribed;
    bool expectDialog;
};

TEST_F(SceneLoaderTest, UnloadWithoutPreUnloadIsReportedInDevelopmentBuildsOneFrameLater) {
    // The dialog needs three things at once: a development build, a load that went past
    // SceneLoader, and a listener on the pre-unload action. Each of the last three cases takes one
    // of them away.
    const UnloadReportCase cases[] = {
        {"development, engine load", true, false, true, true},
        {"release, engine load", false, false, true, false},
        {"development, scene loader load", true, true, true, false},
        {"development, nobody saves at pre-unload", true, false, false, false},
    };
    const std::string dialog =
        "Dialog \"Vorn Engine Scene Load Error\": A scene was unloaded but SceneLoader "
        "couldn't perform pre unload logic.";
    for (const UnloadReportCase& c : cases) {
        SCOPED_TRACE(c.label);
        auto fresh = FreshRuntime();
        for (const char* name : {"A", "B"}) AddScene(name);
        engine::Platform::SetDevelopmentBuild(c.development);
        LoadNow("A");
        // The save registry always listens; the last case takes it away.
        if (c.preUnloadSubscribed)
            SceneLoader::PreUnloadSceneAction().Add([](Scene) {});
        else
            SceneLoader::PreUnloadSceneAction().Clear();
        bool reportedDuringUnload = false;
        // Looks at the log while the unload event is being sent. The dialog must not be there yet,
        // as it belongs to a later frame.
        SceneManager::SceneUnloaded().Add([&](Scene) { reportedDuringUnload = LogContains(dialog); });

        if (c.throughSceneLoader)
            SceneLoader::LoadScene("B");
        else
            SceneManager::LoadScene("B");
        // Enough frames for the load, the unload and the delayed dialog.
        StepFrames(3);

        EXPECT_FALSE(reportedDuringUnload);
        // The exact count also catches a dialog that is shown twice for one unload.
        EXPECT_EQ(engine::Log::CountContaining(dialog, engine::LogLevel::Info), c.expectDialog ? 1u : 0u);
        EXPECT_TRUE(SceneLoader::ScenesFlaggedPreDestroy().empty());
    }
}

TEST_F(SceneLoaderTest, UnloadsBeforeTheFirstValidSceneAreNotReported) {
    AddScene("");
    SceneLoader::PreUnloadSceneAction().Add([](Scene) {});
    // With a development build, a listener and a direct engine load, all other conditions for the
    // dialog hold. Only the lack of a valid scene before the unload keeps it away.
    engine::Platform::SetDevelopmentBuild(true);
    LoadNow("");
    SceneManager::LoadScene("A");
    StepFrames(3);
    EXPECT_FALSE(LogContains("Vorn Engine Scene Load Error"));
}

}  // namespace
