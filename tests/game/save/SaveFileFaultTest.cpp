// The save file alone cannot be written for a while, the preference store can: the failure is
// logged once, and the next write after it puts back every key the file held.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "engine/io/Files.h"
#include "game/save/SaveManager.h"
#include "support/engine/storage/StoreFaults.h"
#include "support/game/save/GameRunTest.h"

namespace {

namespace fs = std::filesystem;
using testing_support::FaultTable;
using testing_support::Over;
using testing_support::Progress;
using testing_support::StoreFault;

// The fault is built by a function and not stored ready-made, because the data folder is known
// only once a test runs.
struct FileFaultCase {
    const char* name;
    std::unique_ptr<StoreFault> (*make)(const fs::path& dataFolder);
};

// The file name carries a folder of its own, so the parent of this path lies below the data
// folder. The faults below rely on that.
fs::path SaveFileIn(const fs::path& dataFolder) { return dataFolder / SaveManager::filename; }

// Something of another kind stands where the writer needs a file or a folder.
class TakenPlace final : public StoreFault {
public:
    TakenPlace(fs::path place, bool folder) : place(std::move(place)), folder(folder) {}
    void Begin() override {
        // The game has already saved here, so the place must be cleared first. This also deletes
        // the stored file, or the whole folder with it, and the later write cannot lean on old
        // content.
        fs::remove_all(place);
        if (folder)
            fs::create_directory(place);
        else
            ASSERT_TRUE(engine::WriteFileAtomically(place, "in the way"));
    }
    // Only the obstacle goes; the old file is not put back. The game has to create the file, and
    // its folder if need be, again.
    void End() override { fs::remove_all(place); }

private:
    fs::path place;
    bool folder;
};

std::unique_ptr<StoreFault> FolderInTheFilesPlace(const fs::path& dataFolder) {
    return std::make_unique<TakenPlace>(SaveFileIn(dataFolder), true);
}
std::unique_ptr<StoreFault> FileInTheFoldersPlace(const fs::path& dataFolder) {
    return std::make_unique<TakenPlace>(SaveFileIn(dataFolder).parent_path(), false);
}
// Applies the fault to the save file's own folder and not to the data folder, where the preference
// store lies and must stay writable.
template <class Fault>
std::unique_ptr<StoreFault> OverTheFilesFolder(const fs::path& dataFolder) {
    return std::make_unique<Fault>(SaveFileIn(dataFolder).parent_path());
}

void PrintTo(const FileFaultCase& fault, std::ostream* out) { *out << fault.name; }

class SaveFileFaultTest : public FaultTable<FileFaultCase> {};

TEST_P(SaveFileFaultTest, AFailedWriteIsLoggedOnceAndRedoneInFull) {
    StartGame();
    PlayBeforeTheFault();
    LeaveAndComeBack();
    const platform::SaveTags stored = FileTags();
    // With no stored keys the loop at the end would pass without checking anything.
    ASSERT_FALSE(stored.Empty());

    ASSERT_NO_FATAL_FAILURE(fault->Begin());
    PlayDuringTheFault();
    Settle();
    // Goes to the background, returns and goes again, so the write fails more than once and the
    // single log entry means something.
    LeaveAndComeBack();
    GoToBackground();
    const Progress during = Now();
    EXPECT_EQ(Errors(kFileFailure), 1u) << "logged once, however often it failed";
    EXPECT_EQ(Errors(kFailure), 1u) << "only the save file failed";

    ASSERT_NO_FATAL_FAILURE(fault->End());
    ComeBack();
    GoToBackground();
    EXPECT_TRUE(LogContains("The save file is written again"));
    const platform::SaveTags written = FileTags();
    // Only the keys are compared, because play during the fault may have changed the values.
    for (const auto& [key, value] : stored.Entries()) EXPECT_TRUE(written.Has(key)) << key << " was lost";
    QuitGame();

    StartGame();
    // Progress made during the fault is back, not just what was stored before it.
    ExpectProgress(during);
    EXPECT_EQ(DamagedCopies(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Faults, SaveFileFaultTest,
                         ::testing::Values(FileFaultCase{"FolderAsTheFile", FolderInTheFilesPlace},
                                           FileFaultCase{"FileAsTheFolder", FileInTheFoldersPlace},
                                           FileFaultCase{"FullDisk", OverTheFilesFolder<testing_support::FullDisk>},
                                           FileFaultCase{"ReadOnlyFolder",
                                                         OverTheFilesFolder<testing_support::ReadOnlyFolder>}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
