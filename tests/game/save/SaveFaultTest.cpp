// The whole game through a time its stores cannot be written: what was stored before is back
// after the next start, never older, and the save file is never ahead of the preference store
// (the store in force), so the two never hold different moments.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "engine/io/Files.h"
#include "support/engine/storage/StoreFaults.h"
#include "support/game/save/GameRunTest.h"

namespace {

namespace fs = std::filesystem;
using testing_support::FaultTable;
using testing_support::Over;
using testing_support::Progress;
using testing_support::StoreFault;

struct StoreFaultCase {
    const char* name;
    std::unique_ptr<StoreFault> (*make)(const fs::path& dataFolder);
    bool betweenRuns;  // the fault can only come while no run holds the stores open
};

template <testing_support::LockedStore::Against against>
std::unique_ptr<StoreFault> Locked(const fs::path& dataFolder) {
    return std::make_unique<testing_support::LockedStore>(dataFolder / "prefs.sqlite", against);
}
constexpr auto kWriters = testing_support::LockedStore::Against::Writers;
constexpr auto kEveryone = testing_support::LockedStore::Against::Everyone;

void PrintTo(const StoreFaultCase& fault, std::ostream* out) { *out << fault.name; }

class SaveFaultTest : public FaultTable<StoreFaultCase> {
protected:
    // Saved progress, the fault, then play that goes to the background twice while it lasts.
    void PlayThroughTheFault() {
        StartGame();
        PlayBeforeTheFault();
        GoToBackground();
        before = Now();
        fileBefore = SaveFileBytes();
        ASSERT_TRUE(fileBefore);
        if (GetParam().betweenRuns) {
            QuitGame();
            ASSERT_NO_FATAL_FAILURE(fault->Begin());
            StartGame();
            ExpectProgress(before);
        } else {
            ComeBack();
            ASSERT_NO_FATAL_FAILURE(fault->Begin());
        }
        PlayDuringTheFault();
        Settle();
        LeaveAndComeBack();
        AdvanceSeconds(6);  // an autosave
        Settle();
        GoToBackground();
        during = Now();

        EXPECT_FALSE(LogContains(kFileFailure)) << "the save file was tried while the preference store failed";
        EXPECT_TRUE(SaveFileBytes() == fileBefore)
            << "the save file went ahead of the preference store: its speed level is "
            << FileTags().GetInt("weaponDravoUpgrade1", -1) << ", the store's " << before.speedLevel;
        EXPECT_EQ(Errors(kStoreFailure), 1u) << "logged once, however often it failed";
        EXPECT_EQ(DamagedCopies(), 0u);
    }

    Progress before, during;
    std::optional<engine::Bytes> fileBefore;
};

TEST_P(SaveFaultTest, AQuitDuringTheFaultResumesWhatWasStored) {
    ASSERT_NO_FATAL_FAILURE(PlayThroughTheFault());
    QuitGame();
    ASSERT_NO_FATAL_FAILURE(fault->End());

    StartGame();
    ExpectProgress(before);
    EXPECT_EQ(DamagedCopies(), 0u);
}

TEST_P(SaveFaultTest, AfterTheFaultTheNextSaveCatchesUp) {
    ASSERT_NO_FATAL_FAILURE(PlayThroughTheFault());
    ASSERT_NO_FATAL_FAILURE(fault->End());
    ComeBack();
    GoToBackground();
    EXPECT_FALSE(SaveFileBytes() == fileBefore) << "the save file was not written again";
    QuitGame();

    StartGame();
    ExpectProgress(during);
    EXPECT_EQ(Errors(kFailure), 0u);
    EXPECT_EQ(DamagedCopies(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Faults, SaveFaultTest,
                         ::testing::Values(StoreFaultCase{"DiskFull", Over<testing_support::FullDisk>, false},
                                           StoreFaultCase{"DiskFullAtStart", Over<testing_support::FullDisk>, true},
                                           StoreFaultCase{"ReadOnlyFolder", Over<testing_support::ReadOnlyFolder>,
                                                          true},
                                           StoreFaultCase{"LockedByAnother", Locked<kWriters>, false},
                                           StoreFaultCase{"LockedToAllAtStart", Locked<kEveryone>, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
