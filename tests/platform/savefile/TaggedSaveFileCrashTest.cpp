// A child process commits in a loop and is killed at random moments; the file must always be
// the last commit it reported or the one it was finishing, never a torn or older one.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <random>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "platform/savefile/TaggedSaveFile.h"
#include "support/TemporaryFolder.h"
#include "support/platform/savefile/SaveFileTestSupport.h"

namespace {

using platform::TaggedSaveFile;

// Sizes vary from commit to commit, so a torn file cannot pass for a whole one by length.
std::string PayloadFor(std::int32_t counter) {
    return std::string(static_cast<std::size_t>(counter) * 37 % 3000, static_cast<char>('a' + counter % 26));
}

void QueueCommitNumber(TaggedSaveFile& file, std::int32_t counter) {
    file.Write("counter", counter);
    file.Write("check", std::int64_t{counter} * 7919);
    file.Write("payload", PayloadFor(counter));
}

// Runs in the child: reports every finished commit through the pipe until it is killed.
[[noreturn]] void CommitForever(const std::filesystem::path& path, std::int32_t from, int reportFd) {
    TaggedSaveFile file(path);
    for (std::int32_t counter = from + 1;; ++counter) {
        QueueCommitNumber(file, counter);
        if (!file.Commit().Ok()) _exit(1);
        if (write(reportFd, &counter, sizeof counter) != sizeof counter) _exit(1);
    }
}

std::int32_t LastReported(int readFd, std::int32_t fallback) {
    std::int32_t value = fallback, next = 0;
    while (read(readFd, &next, sizeof next) == sizeof next) value = next;
    return value;
}

TEST(TaggedSaveFileCrashTest, KilledWhileCommittingLeavesTheLastOrThePreviousFile) {
    engine::Runtime runtime;
    engine::Log::SetSink([](const engine::LogLine&) {});
    testing_support::TemporaryFolder folder;
    const std::filesystem::path path = folder.Path() / "Dravo1/saveData.txt";
    TaggedSaveFile setup(path);
    setup.Write("keep", std::string("untouched"));
    QueueCommitNumber(setup, 0);
    ASSERT_TRUE(setup.Commit().Ok());

    std::mt19937 random(7);
    std::uniform_int_distribution<useconds_t> delayMicroseconds(0, 4000);
    std::int32_t counter = 0;
    for (int round = 0; round < 200; ++round) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            CommitForever(path, counter, fds[1]);
        }
        close(fds[1]);
        usleep(delayMicroseconds(random));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself: a commit failed";
        const std::int32_t reported = LastReported(fds[0], counter);
        close(fds[0]);

        platform::SaveFileLoad load = TaggedSaveFile(path).Load();
        ASSERT_TRUE(load.Ok()) << "round " << round << ": " << load.error;
        const std::int32_t found = load.tags.GetInt("counter", -1);
        ASSERT_TRUE(found == reported || found == reported + 1)
            << "round " << round << ": file holds " << found << ", last reported " << reported;
        ASSERT_EQ(load.tags.GetInt64("check"), std::int64_t{found} * 7919);
        ASSERT_EQ(load.tags.GetString("payload"), PayloadFor(found));
        ASSERT_EQ(load.tags.GetString("keep"), "untouched");
        counter = found;
    }
    EXPECT_GT(counter, 0) << "no commit ever finished; the kills tested nothing";
    RecordProperty("commits", counter);
}

}  // namespace
