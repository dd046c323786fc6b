#pragma once
// Cloud-save tests over the in-process backend: a game scene, the cloud-save log lines on, an
// account for this device whose cloud record the test writes, and the signed-in run.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/cloudsave/CloudSaveState.h"
#include "support/framework/authentication/AuthenticationTest.h"

namespace testing_support {

class CloudSaveTest : public AuthenticationTest {
protected:
    CloudSaveTest();

    // Loads the game scene (the framework's start-up runs).
    void StartGame();
    // Signs the primary account in (creating it when needed) and lets the download answer.
    void SignIn();

    // This device's account, made once.
    const std::string& PlayerId();
    // A cloud record whose save state holds only the play-time statistic, at playTime.
    static std::string RecordText(double playTime, bool overwriteLocal);
    // Stores the text under "SaveState" of this device's account.
    void PutCloudRecord(const std::string& text);
    // The account's "SaveState" text as the backend holds it.
    std::optional<std::string> StoredRecordText();
    std::unique_ptr<Vorn::CloudSave::CloudSaveState> StoredRecord();

    int Uploads() const { return Calls(FakeBackendClient::Operation::UpdateUserData); }
    int Downloads() const { return Calls(FakeBackendClient::Operation::GetUserData); }

    // The cloud-save log lines, as "Origin: message".
    static std::vector<std::string> CloudSaveLogLines();
    static bool CloudSaveLogged(const std::string& line);

private:
    std::string playerId;
};

}  // namespace testing_support
