// A store that cannot be written for a while keeps everything already stored, is still read,
// reports the fault once and is never taken for damaged; once the fault is gone the next save
// writes what waited.
#include "engine/storage/PlayerPrefs.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/storage/DataFolders.h"
#include "engine/storage/SaveProblem.h"
#include "engine/storage/SaveWriter.h"
#include "support/TemporaryFolder.h"
#include "support/engine/storage/StoreFaults.h"
#include "support/engine/storage/StoreSession.h"

namespace {

using engine::Log;
using engine::PlayerPrefs;
using engine::SaveProblem;
using testing_support::StoreFault;
namespace fs = std::filesystem;

constexpr std::string_view kFailure = "PlayerPrefs: Saving failed: ";

using Session = testing_support::StoreSession;

// How the first run left the store when the fault came.
enum class Left {
    Closed,       // a normal end: the log folded back and removed
    WithoutALog,  // closed, then turned into a store that never had a log (an older build's)
    Killed,       // killed after its save: the rows are in the log alone
    Open,         // still running: the fault comes while the store is open
};

struct FaultCase {
    const char* name;
    std::unique_ptr<StoreFault> (*make)(const fs::path& folder);
    Left left;
    SaveProblem problem;  // what the player is told
};

void PrintTo(const FaultCase& fault, std::ostream* out) { *out << fault.name; }

template <class Fault>
std::unique_ptr<StoreFault> Over(const fs::path& folder) {
    return std::make_unique<Fault>(folder);
}
template <testing_support::LockedStore::Against against>
std::unique_ptr<StoreFault> Locked(const fs::path& folder) {
    return std::make_unique<testing_support::LockedStore>(folder / "prefs.sqlite", against);
}
constexpr auto kWriters = testing_support::LockedStore::Against::Writers;
constexpr auto kEveryone = testing_support::LockedStore::Against::Everyone;

void StoreFirstValues() {
    PlayerPrefs::SetString("kept", "before");
    PlayerPrefs::SetInt("untouched", 7);
    PlayerPrefs::SetFloat("ratio", 0.25f);
    PlayerPrefs::SetString("dropped", "x");
    PlayerPrefs::Save();
}

void ExpectUntouchedValues() {
    EXPECT_EQ(PlayerPrefs::GetInt("untouched"), 7);
    EXPECT_EQ(PlayerPrefs::GetFloat("ratio"), 0.25f);
}

void ExpectFirstValues() {
    ExpectUntouchedValues();
    EXPECT_EQ(PlayerPrefs::GetString("kept"), "before");
    EXPECT_TRUE(PlayerPrefs::HasKey("dropped"));
}

void ChangeValues() {
    PlayerPrefs::SetString("kept", "during");
    PlayerPrefs::SetInt("added", 2);
    PlayerPrefs::DeleteKey("dropped");
}

void ExpectChangedValues() {
    ExpectUntouchedValues();
    EXPECT_EQ(PlayerPrefs::GetString("kept"), "during");
    EXPECT_EQ(PlayerPrefs::GetInt("added"), 2);
    EXPECT_FALSE(PlayerPrefs::HasKey("dropped"));
}

// What the save's callback was told once the writer finished.
bool SaveAndWait() {
    bool written = false;
    PlayerPrefs::Save([&](bool w) { written = w; });
    EXPECT_TRUE(engine::SaveWriter::Drain());
    return written;
}

class PlayerPrefsFaultTest : public ::testing::TestWithParam<FaultCase> {
protected:
    void SetUp() override {
        fault = GetParam().make(folder.Path());
        if (const std::string why = fault->Unavailable(); !why.empty()) GTEST_SKIP() << why;
    }

    void StartRun() { run = std::make_unique<Session>(folder.Path()); }
    void EndRun() { run.reset(); }
    void Restart() {
        EndRun();
        StartRun();
    }

    void FirstRun(Left left) {
        if (left == Left::Killed) return KilledAfterSaving();
        StartRun();
        StoreFirstValues();
        ASSERT_TRUE(engine::SaveWriter::Drain());
        if (left == Left::Open) return;
        EndRun();
        if (left == Left::WithoutALog) DropTheLog();
    }

    void KilledAfterSaving() {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Session killed(folder.Path());
            StoreFirstValues();
            ::_exit(engine::SaveWriter::Drain() ? 0 : 1);  // no close: nothing is folded back
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        ASSERT_GT(fs::file_size(fs::path(StoreFile()) += "-wal"), 0u);
    }

    void DropTheLog() const {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(StoreFile().c_str(), &db), SQLITE_OK);
        const int rc = sqlite3_exec(db, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        ASSERT_EQ(rc, SQLITE_OK);
        ASSERT_FALSE(fs::exists(fs::path(StoreFile()) += "-wal"));
    }

    fs::path StoreFile() const { return folder.Path() / "prefs.sqlite"; }
    std::size_t DamagedCopies() const {
        std::size_t count = 0;
        for (const auto& entry : fs::directory_iterator(folder.Path()))
            if (entry.path().filename().string().find(".damaged-") != std::string::npos) ++count;
        return count;
    }

    testing_support::TemporaryFolder folder;
    std::unique_ptr<StoreFault> fault;  // after the folder, so a mount goes before the folder
    std::unique_ptr<Session> run;       // last, so it closes the store before any unmount
};

TEST_P(PlayerPrefsFaultTest, LosesNothingAndIsNotTakenAsDamaged) {
    ASSERT_NO_FATAL_FAILURE(FirstRun(GetParam().left));
    ASSERT_NO_FATAL_FAILURE(fault->Begin());
    if (!run) StartRun();
    ExpectFirstValues();

    ChangeValues();
    for (int save = 1; save <= 3; ++save) EXPECT_FALSE(SaveAndWait()) << "save " << save;
    EXPECT_EQ(DamagedCopies(), 0u);
    EXPECT_EQ(Log::CountContaining(kFailure, engine::LogLevel::Error), 1u) << "logged once, however often it failed";
    EXPECT_TRUE(Log::AnyContaining(std::string(kFailure) + std::string(engine::Describe(GetParam().problem))));
    ExpectChangedValues();

    ASSERT_NO_FATAL_FAILURE(fault->End());
    EXPECT_TRUE(SaveAndWait());
    EXPECT_TRUE(Log::AnyContaining("PlayerPrefs: saving works again"));
    Restart();
    ExpectChangedValues();
    EXPECT_FALSE(Log::AnyContaining("PlayerPrefs")) << "the store opens as a sound one";
    EXPECT_EQ(DamagedCopies(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, PlayerPrefsFaultTest,
    ::testing::Values(
        FaultCase{"DiskFull", Over<testing_support::FullDisk>, Left::Closed, SaveProblem::DiskFull},
        FaultCase{"DiskFullWhileOpen", Over<testing_support::FullDisk>, Left::Open, SaveProblem::DiskFull},
        FaultCase{"ReadOnlyFolder", Over<testing_support::ReadOnlyFolder>, Left::Closed, SaveProblem::NotWritable},
        FaultCase{"ReadOnlyWithNoLog", Over<testing_support::ReadOnlyFolder>, Left::WithoutALog,
                  SaveProblem::NotWritable},
        FaultCase{"ReadOnlyAfterKill", Over<testing_support::ReadOnlyFolder>, Left::Killed, SaveProblem::NotWritable},
        FaultCase{"LockedByAnother", Locked<kWriters>, Left::Closed, SaveProblem::InUse},
        FaultCase{"LockedWhileOpen", Locked<kWriters>, Left::Open, SaveProblem::InUse},
        FaultCase{"LockedToAll", Locked<kEveryone>, Left::Closed, SaveProblem::InUse}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
