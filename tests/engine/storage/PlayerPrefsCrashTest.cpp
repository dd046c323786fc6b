// A child process saves in a loop and is killed at random moments; every reopen must find the
// last acknowledged save or the one that was in flight, complete, never a mix of two.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/storage/DataFolders.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/SaveWriter.h"
#include "support/TemporaryFolder.h"

namespace {

using engine::PlayerPrefs;
namespace fs = std::filesystem;

// SlotCount gives 1 to 5, so slot5 is never written. ReopenAndCheck still looks for it, as it does
// for each slot past the count of the save it found.
constexpr int kMaxSlots = 6;

// Save number n: a delete-all, then a number of keys that changes with n, all derived from n.
int SlotCount(int n) { return 1 + n % (kMaxSlots - 1); }
std::string Slot(int index) { return "slot" + std::to_string(index); }
// Length, letter and tail all depend on the arguments, so a value from another save or slot does
// not match. Save 7, slot 2 is 71 times 'c' followed by "7".
std::string SlotText(int n, int index) {
    return std::string(64 + n % 200, static_cast<char>('a' + index)) + std::to_string(n);
}

// The delete-all has to come first: save 4 fills five slots and save 5 only one, so without it
// slot1 to slot4 would outlive their save.
void WriteState(int n) {
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetInt("counter", n);
    PlayerPrefs::SetFloat("half", static_cast<float>(n) * 0.5f);
    for (int i = 0; i < SlotCount(n); ++i) PlayerPrefs::SetString(Slot(i), SlotText(n, i));
}

// Carries on from the counter found in the store, so numbers keep rising across rounds. A number
// goes into the pipe only after its save was reported as written. A failed pipe write exits with
// 2, which the parent tells apart from its own kill.
[[noreturn]] void SaveUntilKilled(const fs::path& folder, int acknowledgements) {
    engine::Runtime runtime;
    engine::DataFolders::SetPersistent(folder);
    for (int n = PlayerPrefs::GetInt("counter", 0) + 1;; ++n) {
        WriteState(n);
        PlayerPrefs::Save([&](bool written) {
            if (written && ::write(acknowledgements, &n, sizeof n) != sizeof n) ::_exit(2);
        });
        // Waiting here delivers the callback before the next number starts, so at most one save is
        // unacknowledged at a kill.
        engine::SaveWriter::Drain();
    }
}

// Reads until the pipe ends, which needs every write end closed: the child must be dead and the
// parent's own copy shut, or the read would block. The fallback stands when the child died before
// acknowledging anything.
int LastAcknowledged(int acknowledgements, int fallback) {
    int last = fallback;
    int n = 0;
    while (::read(acknowledgements, &n, sizeof n) == sizeof n) last = n;
    return last;
}

// Reopens the store and returns its counter after checking that every key belongs to it.
int ReopenAndCheck(const fs::path& folder) {
    engine::Runtime runtime;
    engine::DataFolders::SetPersistent(folder);
    engine::Log::SetCapture(true);
    const int n = PlayerPrefs::GetInt("counter", 0);
    EXPECT_FALSE(engine::Log::AnyContaining("PlayerPrefs")) << "reopen logged a problem at " << n;
    // Zero means no save has landed yet, so no other key of a save may be there either.
    if (n == 0) {
        EXPECT_FALSE(PlayerPrefs::HasKey("half"));
        return n;
    }
    EXPECT_EQ(PlayerPrefs::GetFloat("half"), static_cast<float>(n) * 0.5f) << n;
    for (int i = 0; i < kMaxSlots; ++i) {
        if (i < SlotCount(n))
            EXPECT_EQ(PlayerPrefs::GetString(Slot(i)), SlotText(n, i)) << "save " << n << " slot " << i;
        else
            EXPECT_FALSE(PlayerPrefs::HasKey(Slot(i))) << "save " << n << " holds a slot of another save";
    }
    return n;
}

TEST(PlayerPrefsCrashTest, AKillAtAnyMomentLeavesTheLastOrThePreviousSave) {
    testing_support::TemporaryFolder folder;
    const unsigned seed = std::random_device{}();
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> killAfterMicroseconds(0, 6000);
    SCOPED_TRACE("seed " + std::to_string(seed));

    int stored = 0;
    for (int round = 0; round < 200 && !HasFailure(); ++round) {
        int pipeEnds[2];
        ASSERT_EQ(::pipe(pipeEnds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeEnds[0]);
            SaveUntilKilled(folder.Path(), pipeEnds[1]);
        }
        ::close(pipeEnds[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(killAfterMicroseconds(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child stopped by itself";

        const int acknowledged = LastAcknowledged(pipeEnds[0], stored);
        ::close(pipeEnds[0]);
        const int reopened = ReopenAndCheck(folder.Path());
        // A kill can fall between the write to disk and the acknowledgement. With 12 acknowledged
        // and 13 already stored, the reopen finds 13, which is as valid as 12.
        EXPECT_TRUE(reopened == acknowledged || reopened == acknowledged + 1)
            << "round " << round << ": acknowledged " << acknowledged << ", reopened " << reopened;
        // The next child counts on from what the store holds, not from what was acknowledged, so
        // this is the right fallback for its round.
        stored = reopened;
    }
    EXPECT_GT(stored, 0) << "no save completed in any round";
}

}  // namespace
