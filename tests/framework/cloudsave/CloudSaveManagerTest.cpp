/*
 * Runs the cloud save manager inside a started game against a fake backend, following a save from
 * sign-in to the stored record. Signing in starts a download; its result decides whether the local
 * or the cloud copy stays, and uploads are declined until that first download has finished. Play
 * time is the measure that is compared, so it and the cloud record have to be in place before the
 * sign-in. The tests then step frames or seconds to let replies, retries and the restart after a
 * sync happen, and read the result from the request counts, the log, the data folder and the
 * stored record.
 */
#include "framework/cloudsave/CloudSaveManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/io/Files.h"
#include "engine/loop/Application.h"
#include "engine/storage/DataFolders.h"
#include "framework/authentication/MultipleAccountsController.h"
#include "framework/general/AppFocusMethodBroadcaster.h"
#include "framework/playerstats/PlayerStatTimePlayed.h"
#include "framework/save/SaveStateManager.h"
#include "framework/serialization/Serializer.h"
#include "support/framework/cloudsave/CloudSaveTest.h"

namespace {

using testing_support::FakeBackendClient;
using Vorn::Authentication::MultipleAccountsController;
using Vorn::CloudSave::CloudSaveManager;
using Vorn::PlayerStats::PlayerStatTimePlayed;
using Operation = FakeBackendClient::Operation;

constexpr double LocalPlayTime = 100;
// Long enough for the sync's loading screen and the restart.
constexpr double SyncSeconds = 4;

class CloudSaveManagerTest : public testing_support::CloudSaveTest {
protected:
    // Starts the game with the local play time set, the cloud record in place and signs in.
    void StartWithCloudRecord(const std::optional<std::string>& recordText) {
        // The order matters: the play time can only be set in a running game, and the sign-in
        // already downloads and compares, so a record put in place later would miss the decision.
        StartGame();
        PlayerStatTimePlayed::ManuallySetTimePlayed(LocalPlayTime);
        if (recordText) PutCloudRecord(*recordText);
        SignIn();
    }

    // The play-time statistic inside a record's save state.
    static std::optional<double> SavedPlayTime(const Vorn::CloudSave::CloudSaveState& record) {
        // This is the statistic stored among the save entries, which can differ from the record's
        // own PlayTime(). A missing entry and an entry that is not a double both give nullopt.
        const auto* entry = record.SaveState().saveStateEntries.Find(std::string(PlayerStatTimePlayed::SaveKey));
        const double* value = entry ? entry->As<double>() : nullptr;
        return value ? std::optional<double>(*value) : std::nullopt;
    }

    static std::filesystem::path DataFile(const std::string& name) { return engine::DataFolders::Persistent() / name; }
};

// ---- Which copy wins

struct Decision {
    const char* name;
    double cloudPlayTime;
    // Marks the cloud record as one that replaces the local state whatever the play times say.
    bool overwriteLocal;
    bool takesCloudCopy;
};

class CloudSaveDecisionTest : public CloudSaveManagerTest, public ::testing::WithParamInterface<Decision> {};

TEST_P(CloudSaveDecisionTest, WinnerIsKept) {
    const Decision& decision = GetParam();
    StartWithCloudRecord(RecordText(decision.cloudPlayTime, decision.overwriteLocal));
    EXPECT_TRUE(CloudSaveManager::HasDownloadedThisSession());
    // The decision has already been made when the sign-in returns, but a cloud copy still has its
    // loading screen and restart ahead, so syncing is true exactly when the cloud copy won.
    EXPECT_EQ(CloudSaveManager::IsSyncing(), decision.takesCloudCopy);
    EXPECT_EQ(CloudSaveLogged("CloudSaveManager: Preserve local save state"), !decision.takesCloudCopy);
    AdvanceSeconds(SyncSeconds);
    EXPECT_FALSE(CloudSaveManager::IsSyncing());
    // The copy that won, plus the time played since.
    const double kept = decision.takesCloudCopy ? decision.cloudPlayTime : LocalPlayTime;
    const double played = PlayerStatTimePlayed::TotalSecondsPlayed();
    EXPECT_GE(played, kept);
    // The clock goes on counting during the wait, so the result is a range: for a cloud copy of
    // 106 it is 106 to 110.5, and for a kept local state 100 to 104.5. The ranges overlap, so the
    // syncing and log checks above are what tell close cases apart.
    EXPECT_LE(played, kept + SyncSeconds + 0.5);
}

// Local play time is 100 in each case. A cloud lead of 6 seconds wins while a lead of exactly 5
// does not, so the limit itself still favours the local state. The marked record wins with 50
// against 100.
INSTANTIATE_TEST_SUITE_P(Decide, CloudSaveDecisionTest,
                         ::testing::Values(Decision{"CloudSixSecondsLonger", 106, false, true},
                                           Decision{"CloudFiveSecondsLonger", 105, false, false},
                                           Decision{"CloudShorter", 50, false, false},
                                           Decision{"MarkedAndShorter", 50, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CloudSaveManagerTest, MarkedCopyGoesBackUnmarkedWithTheLocalPlayTime) {
    StartWithCloudRecord(RecordText(50, true));
    // Taking a marked copy sends a record back at once. Without that the mark would stay in the
    // cloud and replace the local state again at the next download.
    EXPECT_EQ(Uploads(), 1);
    StepFrames(3);
    auto stored = StoredRecord();
    ASSERT_NE(stored, nullptr);
    EXPECT_FALSE(stored->OverwriteLocal());
    // The two play times differ on purpose: the record carries the local 100, while the save state
    // inside it is the one just taken from the cloud, with 50.
    EXPECT_NEAR(stored->PlayTime(), LocalPlayTime, 1);
    EXPECT_EQ(SavedPlayTime(*stored), 50);
}

TEST_F(CloudSaveManagerTest, MarkedCopyWaitingBehindAnUploadStillGoesBack) {
    StartWithCloudRecord(std::nullopt);
    // The slow reply applies to the upload that follows. Replies are then set back to one frame,
    // so the download finishes while that upload is still in flight.
    fake->SetReplyFrames(20);
    CloudSaveManager::UploadSaveState();
    fake->SetReplyFrames(1);
    PutCloudRecord(RecordText(50, true));
    CloudSaveManager::DownloadSaveState();
    StepFrames(3);
    ASSERT_TRUE(CloudSaveManager::IsSyncing());
    // The marked copy has been taken, but the record that clears its mark has to wait for the
    // first upload's reply.
    EXPECT_EQ(Uploads(), 1);
    // Together with the 3 frames before, this passes the 20 frames of the slow reply, so the
    // waiting upload can go out.
    StepFrames(25);
    EXPECT_EQ(Uploads(), 2);
    auto stored = StoredRecord();
    ASSERT_NE(stored, nullptr);
    EXPECT_FALSE(stored->OverwriteLocal());
    EXPECT_EQ(SavedPlayTime(*stored), 50);
}

TEST_F(CloudSaveManagerTest, AccountWithoutCloudRecordLoadsNothingAndOpensUploads) {
    StartWithCloudRecord(std::nullopt);
    EXPECT_TRUE(CloudSaveLogged("CloudSaveManager: No save data found on server from download"));
    EXPECT_FALSE(CloudSaveManager::IsSyncing());
    // Finding no record still counts as a finished download; otherwise a new account could never
    // upload its first save.
    EXPECT_TRUE(CloudSaveManager::HasDownloadedThisSession());

    CloudSaveManager::UploadSaveState();
    StepFrames(3);
    auto stored = StoredRecord();
    ASSERT_NE(stored, nullptr);
    EXPECT_NEAR(stored->PlayTime(), LocalPlayTime, 1);
    EXPECT_FALSE(stored->OverwriteLocal());
}

TEST_F(CloudSaveManagerTest, UploadBeforeTheFirstDownloadFinishedIsDeclined) {
    StartGame();
    // A connection error leads to a retry, so the download stays in progress and never completes
    // in this test.
    fake->FailAlways(Operation::GetUserData, platform::backend::BackendErrorCode::ConnectionError);
    SignIn();
    ASSERT_TRUE(CloudSaveManager::IsDownloading());
    CloudSaveManager::UploadSaveState();
    EXPECT_TRUE(CloudSaveLogged(
        "CloudSaveManager: UploadSaveState() called but has not downloaded yet this session. Exiting process"));
    EXPECT_EQ(Uploads(), 0);
}

TEST_F(CloudSaveManagerTest, FailedDownloadIsRetriedEveryFiveSeconds) {
    StartGame();
    // Each FailNext call covers one request, so the first two downloads fail and the third
    // succeeds.
    fake->FailNext(Operation::GetUserData, platform::backend::BackendErrorCode::ConnectionError);
    fake->FailNext(Operation::GetUserData, platform::backend::BackendErrorCode::ConnectionError);
    SignIn();
    EXPECT_EQ(Downloads(), 1);
    EXPECT_TRUE(CloudSaveManager::IsDownloading());
    // The retry is due 5 seconds after the failure: at 4.5 seconds there is still one request, at
    // 5.5 there are two. The second failure starts a new wait, which the next 5.5 seconds cover.
    AdvanceSeconds(4.5);
    EXPECT_EQ(Downloads(), 1);
    AdvanceSeconds(1);
    EXPECT_EQ(Downloads(), 2);
    AdvanceSeconds(5.5);
    EXPECT_EQ(Downloads(), 3);
    EXPECT_FALSE(CloudSaveManager::IsDownloading());
    EXPECT_TRUE(CloudSaveManager::HasDownloadedThisSession());
}

TEST_F(CloudSaveManagerTest, SignInAgainWhileARetryWaitsKeepsThatRetry) {
    StartGame();
    fake->FailNext(Operation::GetUserData, platform::backend::BackendErrorCode::ConnectionError);
    SignIn();
    ASSERT_TRUE(CloudSaveManager::IsDownloading());
    // The waiting retry counts as a download in progress, so this sign-in is turned away without a
    // request of its own.
    SignIn();
    EXPECT_TRUE(
        CloudSaveLogged("CloudSaveManager: Download Save State blocked. CanDownload:True. IsDownloading: True"));
    AdvanceSeconds(5.5);
    // One failed request and its retry. A second retry chain started by the second sign-in would
    // make the count higher.
    EXPECT_EQ(Downloads(), 2);
    EXPECT_FALSE(CloudSaveManager::IsDownloading());
    EXPECT_TRUE(CloudSaveManager::HasDownloadedThisSession());
}

TEST_F(CloudSaveManagerTest, EveryRequestIsRefusedWhileTwoAccountsAreReconciled) {
    StartWithCloudRecord(std::nullopt);
    // The sign-in has already downloaded once, so the check below compares against this count and
    // not against zero.
    const int downloads = Downloads();
    MultipleAccountsController::ResolutionStartedAction().Invoke();
    CloudSaveManager::DownloadSaveState();
    CloudSaveManager::UploadSaveState();
    StepFrames(3);
    EXPECT_EQ(Downloads(), downloads);
    EXPECT_EQ(Uploads(), 0);
    EXPECT_TRUE(
        CloudSaveLogged("CloudSaveManager: Download Save State blocked. CanDownload:False. IsDownloading: False"));
    EXPECT_TRUE(CloudSaveLogged("CloudSaveManager: UploadSaveState() called but CanUpload is false. Exiting process"));

    // Ending the resolution lifts the refusal without a new sign-in. The upload refused earlier
    // was dropped, not queued, so just the new one is counted.
    MultipleAccountsController::ResolutionEndedAction().Invoke();
    CloudSaveManager::UploadSaveState();
    StepFrames(3);
    EXPECT_EQ(Uploads(), 1);
}

// ---- Uploads when the player leaves

TEST_F(CloudSaveManagerTest, PlayerSendingTheAppAwayUploadsTheSavedState) {
    StartWithCloudRecord(std::nullopt);
    // No trigger info was set, so the loss of focus counts as the player's own. The upload also
    // needs a local save, which going to the background brings about.
    GoToBackground();
    EXPECT_TRUE(CloudSaveLogged(
        "UploadTriggerOnAppFocus: App has lost focus and local save has been processed. Request cloud save"));
    StepFrames(3);
    EXPECT_EQ(Uploads(), 1);
    EXPECT_NE(StoredRecord(), nullptr);
}

TEST_F(CloudSaveManagerTest, FocusLossCausedByTheProgramUploadsNothing) {
    StartWithCloudRecord(std::nullopt);
    // Naming a trigger marks the coming loss of focus as caused by the program, so the player is
    // not taken to be leaving.
    Vorn::General::AppFocusMethodBroadcaster::SetAppFocusTriggerInfo("Rewarded advert");
    GoToBackground();
    StepFrames(3);
    EXPECT_EQ(Uploads(), 0);
}

// ---- A cloud copy never destroys progress

TEST_F(CloudSaveManagerTest, LocalStateIsKeptInTheDataFolderBeforeTheCloudCopyReplacesIt) {
    StartWithCloudRecord(RecordText(106, false));
    // The count starts at 1 when the folder holds no earlier copy of this kind.
    const std::filesystem::path kept = DataFile("cloud-replaced-1.json");
    EXPECT_TRUE(
        CloudSaveLogged("CloudSaveFiles: Kept the local save state replaced by the cloud copy in " + kept.string()));
    const std::optional<std::string> text = engine::ReadFileText(kept);
    ASSERT_TRUE(text);
    // The kept file holds a plain save state, not a whole cloud record, so it is read as SaveState
    // and has no record play time to check.
    auto localState = Vorn::Serialization::Serializer::Deserialize<Vorn::Save::SaveState>(*text);
    ASSERT_TRUE(localState) << *text;
    const auto* played = localState.Value().saveStateEntries.Find(std::string(PlayerStatTimePlayed::SaveKey));
    ASSERT_NE(played, nullptr) << *text;
    EXPECT_NEAR(*played->As<double>(), LocalPlayTime, 1) << *text;
}

TEST_F(CloudSaveManagerTest, UnreadableCloudRecordIsKeptInTheDataFolderAndCountsAsNoData) {
    // Broken in two ways: the play time is text, and the object stops after the last colon. The
    // kept file has to match it character for character.
    const std::string unreadable = R"({"playTime":"a lot","saveState":)";
    StartWithCloudRecord(unreadable);
    const std::filesystem::path kept = DataFile("cloud-unreadable-1.json");
    EXPECT_EQ(engine::ReadFileText(kept), unreadable);
    EXPECT_TRUE(CloudSaveLogged("CloudSaveFiles: Kept the unreadable cloud record in " + kept.string()));
    EXPECT_TRUE(CloudSaveLogged("CloudSaveManager: No save data found on server from download"));
    EXPECT_FALSE(CloudSaveManager::IsSyncing());
    EXPECT_TRUE(CloudSaveManager::HasDownloadedThisSession());
}

TEST_F(CloudSaveManagerTest, OneUploadInFlightAndOnlyTheLatestWaitingOneIsSent) {
    StartWithCloudRecord(std::nullopt);
    // Held replies keep the first upload in flight while the next two requests arrive.
    fake->HoldReplies(true);
    CloudSaveManager::UploadSaveState();
    PlayerStatTimePlayed::ManuallySetTimePlayed(200);
    CloudSaveManager::UploadSaveState();
    PlayerStatTimePlayed::ManuallySetTimePlayed(300);
    CloudSaveManager::UploadSaveState();
    StepFrames(3);
    EXPECT_EQ(Uploads(), 1);
    EXPECT_TRUE(CloudSaveManager::IsUploading());

    fake->HoldReplies(false);
    fake->ReleaseHeld();
    StepFrames(5);
    // Three requests make two uploads: the first goes out at once, the one with 300 replaces the
    // waiting one with 200, and 200 is never sent.
    EXPECT_EQ(Uploads(), 2);
    EXPECT_FALSE(CloudSaveManager::IsUploading());
    auto stored = StoredRecord();
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(SavedPlayTime(*stored), 300);
}

TEST_F(CloudSaveManagerTest, OverwriteFlagLastsUntilAnUploadSucceeds) {
    StartGame();
    // Raised before the sign-in, because the first download already has to respect it: the cloud
    // copy leads with 500 against 100 and would otherwise win.
    CloudSaveManager::SetOverwriteCloudSaveWithLocal(true);
    PlayerStatTimePlayed::ManuallySetTimePlayed(LocalPlayTime);
    PutCloudRecord(RecordText(500, false));
    SignIn();
    EXPECT_FALSE(CloudSaveManager::IsSyncing());
    // The flag only protects the local state; the overwrite itself waits for an upload request.
    EXPECT_EQ(Uploads(), 0);
    EXPECT_TRUE(CloudSaveManager::OverwriteCloudSaveWithLocal());

    // The failed upload leaves the old cloud copy in place, so the flag has to survive it or the
    // next download could still take that copy.
    fake->FailNext(Operation::UpdateUserData, platform::backend::BackendErrorCode::ConnectionError);
    CloudSaveManager::UploadSaveState();
    StepFrames(3);
    EXPECT_TRUE(CloudSaveManager::OverwriteCloudSaveWithLocal());

    CloudSaveManager::UploadSaveState();
    StepFrames(3);
    EXPECT_FALSE(CloudSaveManager::OverwriteCloudSaveWithLocal());
    auto stored = StoredRecord();
    ASSERT_NE(stored, nullptr);
    EXPECT_NEAR(stored->PlayTime(), LocalPlayTime, 1);
}

TEST_F(CloudSaveManagerTest, UploadSentBeforeTheFlagWasRaisedDoesNotClearIt) {
    StartWithCloudRecord(std::nullopt);
    fake->HoldReplies(true);
    CloudSaveManager::UploadSaveState();
    // The upload in flight was requested before the flag existed, so its success says nothing
    // about the overwrite now asked for.
    CloudSaveManager::SetOverwriteCloudSaveWithLocal(true);
    fake->HoldReplies(false);
    fake->ReleaseHeld();
    StepFrames(3);
    EXPECT_EQ(Uploads(), 1);
    EXPECT_TRUE(CloudSaveManager::OverwriteCloudSaveWithLocal());
}

// ---- Export as a cloud record

TEST_F(CloudSaveManagerTest, ExportWritesTheGivenPlayTimeAndFlagWithMembersInOrder) {
    StartGame();
    // 2 hours and 5 minutes are 7200 + 300 = 7500 seconds, the number expected at the start of the
    // text. The given time is used, not the play time of the running game.
    const std::string json =
        CloudSaveManager::ConvertLocalSaveToSerialziedCloudSave(engine::TimeSpan(2, 5, 0), true).Value();
    EXPECT_TRUE(json.starts_with("{\"playTime\":7500.0,\"startDate\":{")) << json;
    // Each member has to be found further on than the one before, which checks the order without
    // fixing the values in between.
    std::size_t last = 0;
    for (const char* member :
         {"\"startDate\"", "\"totalSessions\"", "\"saveDate\"", "\"saveState\"", "\"buildVersion\"", "\"deviceModel\"",
          "\"operatingSystem\"", "\"overwriteLocal\":true"}) {
        const std::size_t at = json.find(member);
        ASSERT_NE(at, std::string::npos) << member << " in " << json;
        EXPECT_GT(at, last) << member;
        last = at;
    }
    EXPECT_TRUE(json.ends_with("\"overwriteLocal\":true}")) << json;
}

}  // namespace
