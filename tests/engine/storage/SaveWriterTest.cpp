// The writer's promises: stores hand over in rank order, one hand-off per scope, a store after a
// failed one waits with its data, and outcomes arrive on the main thread only when pumped.
#include "engine/storage/SaveWriter.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/loop/Application.h"
#include "engine/loop/FrameLoop.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace {

using engine::SaveWriter;

// A store that writes its name into a shared list, failing when told to.
struct FakeStore {
    std::string name;
    int rank = 0;
    bool pending = false;
    bool failWrites = false;
    std::vector<std::string>* written = nullptr;
    std::vector<SaveWriter::Outcome> outcomes;
    int prepared = 0;

    // The callbacks keep a pointer to this store, so it must stay in place for as long as the
    // writer may call them.
    void Add() {
        SaveWriter::AddSource({.rank = rank,
                               .take = [this]() -> std::optional<SaveWriter::Job> {
                                   // Clears the request as it is taken, so several saves before
                                   // one hand-off give one job. A store with nothing to write
                                   // answers with no job.
                                   if (!std::exchange(pending, false)) return std::nullopt;
                                   return SaveWriter::Job{
                                       .work =
                                           [name = name, fail = failWrites, list = written](std::string& error) {
                                               // The work runs on the writer's side, so it uses
                                               // copies of the name and the flag and does not touch
                                               // the store. Changing failWrites later does not
                                               // affect a job already taken.
                                               if (fail) {
                                                   error = name + " refused";
                                                   return false;
                                               }
                                               list->push_back(name);
                                               return true;
                                           },
                                       .done = [this](const SaveWriter::Outcome& o) { outcomes.push_back(o); }};
                               },
                               .prepare = [this] { ++prepared; }});
    }
    // The flag goes up before the request, because outside a scope the request takes the job at
    // once and would find nothing.
    void Save() {
        pending = true;
        SaveWriter::Request();
    }
};

class SaveWriterTest : public ::testing::Test {
protected:
    engine::Runtime runtime;
    std::vector<std::string> written;  // only read after Drain
    FakeStore file{"file", 1, false, false, &written};
    FakeStore prefs{"prefs", 0, false, false, &written};

    void SetUp() override {
        file.Add();  // added first, written second: rank decides
        prefs.Add();
    }
};

TEST_F(SaveWriterTest, StoresAreWrittenInRankOrderAndOutcomesWaitForThePump) {
    {
        // Requests are held until this scope closes, so the order of the calls inside it does not
        // matter: file asks first, yet prefs with the lower rank is written first.
        SaveWriter::DeferScope frame;
        file.Save();
        prefs.Save();
        file.Save();  // asked twice in one scope: handed over once
    }
    EXPECT_TRUE(file.outcomes.empty()) << "outcomes are the main thread's, at the pump";
    ASSERT_TRUE(SaveWriter::Drain());
    EXPECT_EQ(written, (std::vector<std::string>{"prefs", "file"}));
    ASSERT_EQ(file.outcomes.size(), 1u);
    EXPECT_TRUE(file.outcomes[0].ok);
    EXPECT_EQ(file.prepared, 1);
    EXPECT_TRUE(SaveWriter::IsIdle());
}

TEST_F(SaveWriterTest, AfterAFailedStoreTheNextOneWaitsAndTheFollowingHandOffTriesAgain) {
    // Set before the save, since the job copies the flag when it is taken.
    prefs.failWrites = true;
    {
        SaveWriter::DeferScope frame;
        prefs.Save();
        file.Save();
    }
    SaveWriter::Drain();
    EXPECT_TRUE(written.empty());
    ASSERT_EQ(prefs.outcomes.size(), 1u);
    EXPECT_TRUE(prefs.outcomes[0].attempted);
    EXPECT_EQ(prefs.outcomes[0].error, "prefs refused");
    ASSERT_EQ(file.outcomes.size(), 1u);
    // The file's job was taken in the same hand-off but its work did not run. Its outcome still
    // arrives, so the store learns that its data was not written.
    EXPECT_FALSE(file.outcomes[0].attempted) << "a later store is never ahead of an earlier one";

    // A hand-off of the file alone is not held back by the earlier failure.
    file.Save();
    SaveWriter::Drain();
    EXPECT_EQ(written, (std::vector<std::string>{"file"}));
}

// A slow disk delays the latest state by one write: saves asked for meanwhile wait in their
// stores and go as one batch, not as a queue of stale ones.
TEST_F(SaveWriterTest, SavesAskedForWhileTheWriterIsBusyGoTogetherAfterIt) {
    // Holds the writer inside a job until the test lets go, so being busy does not depend on
    // timing. The future is shared because the job captures it by copy, which a plain one does not
    // allow.
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    int slowWrites = 0;
    SaveWriter::AddSource({.rank = 5,
                           .take = [&]() -> std::optional<SaveWriter::Job> {
                               // Only the first hand-off gets the blocking job; later ones find
                               // nothing to write here.
                               if (slowWrites++ > 0) return std::nullopt;
                               return SaveWriter::Job{.work =
                                                          [released](std::string&) {
                                                              released.wait();
                                                              return true;
                                                          },
                                                      .done = {}};
                           },
                           .prepare = {}});
    SaveWriter::Request();  // the slow write is in flight
    // Three frames ask for six saves in all, and they must end as one write per store.
    for (int frame = 0; frame < 3; ++frame) {
        SaveWriter::DeferScope scope;
        prefs.Save();
        file.Save();
    }
    // The one call comes from the hand-off of the slow write, which prepared this store too
    // although it had nothing pending. The second, checked below, belongs to the batch after the
    // release.
    EXPECT_EQ(prefs.prepared, 1) << "nothing more was taken while the writer was busy";
    EXPECT_FALSE(SaveWriter::IsIdle());
    // Has to come before the drain, which waits for the very write that is being held.
    release.set_value();
    ASSERT_TRUE(SaveWriter::Drain());
    EXPECT_EQ(written, (std::vector<std::string>{"prefs", "file"}));
    EXPECT_EQ(prefs.prepared, 2);
    EXPECT_TRUE(SaveWriter::IsIdle());
}

TEST_F(SaveWriterTest, OutsideAScopeARequestIsHandedOverAtOnce) {
    file.Save();
    // Checked before the drain: the job was already taken inside the request.
    EXPECT_FALSE(file.pending);
    SaveWriter::Drain();
    EXPECT_EQ(written, (std::vector<std::string>{"file"}));
}

// Saves at the focus loss and again at the pause, as the game's stores do.
class SavesWhenLeaving : public engine::Behaviour {
public:
    SavesWhenLeaving(FakeStore* prefs, FakeStore* file) : prefs(prefs), file(file) {}

protected:
    // Leaving therefore asks for prefs twice, at the focus loss and at the pause, and for file
    // once. Handing over at each request would prepare the stores more than once.
    void OnApplicationFocus(bool focused) override {
        if (!focused) prefs->Save();
    }
    void OnApplicationPause(bool paused) override {
        if (!paused) return;
        prefs->Save();
        file->Save();
    }

private:
    FakeStore* prefs;
    FakeStore* file;
};

TEST_F(SaveWriterTest, BackgroundHandsOverOnceAfterTheLastHandlerAndWaitsForDisk) {
    engine::GameObject::Create("Leaver")->AddComponent<SavesWhenLeaving>(&prefs, &file);
    engine::FrameLoop::Step(0.016f);
    engine::Application::GoToBackground();
    EXPECT_EQ(prefs.prepared, 1) << "one hand-off for the whole transition";
    // Read without a drain of its own, so the transition itself must have waited for the writer.
    // The outcome count below shows that it delivered the results as well.
    EXPECT_EQ(written, (std::vector<std::string>{"prefs", "file"})) << "on disk when the transition returns";
    EXPECT_EQ(file.outcomes.size(), 1u);
}

TEST_F(SaveWriterTest, ARuntimeEndingWritesWhatWasHandedOver) {
    // Lives outside the inner block, so the job can still set it while the runtime ends. It is
    // atomic because the work sets it away from the main thread.
    std::atomic<bool> wrote = false;
    {
        engine::Runtime ending;
        SaveWriter::AddSource({.rank = 0,
                               .take = [&]() -> std::optional<SaveWriter::Job> {
                                   return SaveWriter::Job{
                                       .work =
                                           [&](std::string&) {
                                               // Makes the write outlast the request, so a runtime
                                               // that ended without waiting would leave the flag
                                               // false.
                                               std::this_thread::sleep_for(std::chrono::milliseconds(20));
                                               wrote = true;
                                               return true;
                                           },
                                       .done = {}};
                               },
                               .prepare = {}});
        // No drain follows: the end of the block destroys the runtime, and that alone has to see
        // the write through.
        SaveWriter::Request();
    }
    EXPECT_TRUE(wrote);
}

}  // namespace
