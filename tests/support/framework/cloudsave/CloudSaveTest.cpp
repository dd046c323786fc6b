/*
 * Places save records in the fake backend and reads them back, so a test can decide what the cloud
 * holds before sign-in and check it afterwards. Records go straight to the model under this
 * device's account, the one SignIn() uses. PlayerId() makes that account on first need, so the
 * helpers may be called in either order. The log helpers narrow the captured lines to those of the
 * cloud save.
 */
#include "support/framework/cloudsave/CloudSaveTest.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/time/DateTime.h"
#include "framework/cloudsave/CloudSaveConstants.h"
#include "framework/cloudsave/CloudSaveStateDeserializer.h"
#include "framework/debugging/DebugLogger.h"
#include "framework/playerstats/PlayerStatTimePlayed.h"
#include "framework/serialization/Serializer.h"

namespace testing_support {

namespace {

using Vorn::Authentication::AuthenticationController;
using Vorn::CloudSave::CloudSaveConstants;
using Vorn::CloudSave::CloudSaveState;

constexpr std::string_view Header = "CloudSaveLogs/";

}  // namespace

CloudSaveTest::CloudSaveTest() {
    Vorn::Debugging::DebugLogger::LoggerSettings().CategorySettings.emplace_back("CloudSaveLogs", true);
    AddScene("Game");
}

void CloudSaveTest::StartGame() { LoadNow("Game"); }

void CloudSaveTest::SignIn() {
    // Called for its side effect: the device's account must exist before the sign-in starts.
    PlayerId();
    AuthenticationController::AuthenticatePrimary({}, {}, false);
    StepFrames(12);
}

const std::string& CloudSaveTest::PlayerId() {
    // Empty means no account has been made yet; later calls return the same id.
    if (playerId.empty()) playerId = MakeAccountForThisDevice();
    return playerId;
}

// The play time goes in twice, as the saved stat's entry and as the record's own value, so that
// the two agree. The date and the 7 are fixed, leaving only the arguments to vary between records.
std::string CloudSaveTest::RecordText(double playTime, bool overwriteLocal) {
    Vorn::Save::SaveState state;
    state.saveStateEntries[std::string(Vorn::PlayerStats::PlayerStatTimePlayed::SaveKey)] =
        Vorn::Serialization::BoxedValue::Of(playTime);
    const CloudSaveState record(std::move(state), playTime, engine::DateTime(2024, 5, 1), 7, overwriteLocal);
    return Vorn::Serialization::Serializer::Serialize(record).Value();
}

void CloudSaveTest::PutCloudRecord(const std::string& text) {
    ASSERT_TRUE(fake->Model().UpdateUserData(PlayerId(), PlayerId(),
                                             {{std::string(CloudSaveConstants::PrimarySaveKey), text}}));
}

// Gives nullopt both when the read fails and when the data has no entry under the primary key.
std::optional<std::string> CloudSaveTest::StoredRecordText() {
    auto entries = fake->Model().GetUserData(PlayerId(), PlayerId());
    if (!entries) return std::nullopt;
    for (const auto& entry : entries.Value())
        if (entry.key == CloudSaveConstants::PrimarySaveKey) return entry.value;
    return std::nullopt;
}

std::unique_ptr<CloudSaveState> CloudSaveTest::StoredRecord() {
    std::unique_ptr<CloudSaveState> record;
    // Without stored text the deserializer is not run and the result is null. Its return value is
    // not looked at, so callers should check the pointer.
    if (std::optional<std::string> text = StoredRecordText())
        Vorn::CloudSave::CloudSaveStateDeserializer::TryDeserializeCloudSaveState(*text, record);
    return record;
}

std::vector<std::string> CloudSaveTest::CloudSaveLogLines() {
    std::vector<std::string> lines;
    // Lines without the header are skipped and the header is cut off, so "CloudSaveLogs/Done"
    // becomes "Done".
    for (const engine::LogLine& line : engine::Log::Captured())
        if (line.message.starts_with(Header)) lines.push_back(line.message.substr(Header.size()));
    return lines;
}

// The whole line must match, given without its header; part of a line is not enough.
bool CloudSaveTest::CloudSaveLogged(const std::string& line) {
    const std::vector<std::string> lines = CloudSaveLogLines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

}  // namespace testing_support
