#pragma once
// An in-process backend client for state-machine tests. It answers through the server's own
// account rules (services/backend/model) over an in-memory store, so its codes and outcomes
// are the server's. The rules apply when the call is made; the answer arrives on a later
// frame (during the frame loop's update hook, `ReplyFrames` frames after the call's frame).
//
// Scripts: a call can be made to fail with a given error (then the rules are not asked),
// answers can be held back and released, and every call is counted.

#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "platform/backend/BackendClient.h"
#include "services/backend/model/AccountModel.h"
#include "services/backend/store/SqliteStore.h"

namespace testing_support {

class FakeBackendClient final : public platform::backend::BackendClient {
public:
    enum class Operation {
        LoginWithAndroidDeviceId,
        LoginWithCustomId,
        LinkAndroidDeviceId,
        LinkCustomId,
        GetCombinedInfo,
        GetUserData,
        UpdateUserData,
    };

    // Needs the current runtime, whose frames deliver the answers.
    FakeBackendClient();

    // Frames between a call and its answer; at least 1.
    void SetReplyFrames(int frames) { replyFrames = frames < 1 ? 1 : frames; }
    // The next call of the operation fails with the error; several queue up in order.
    void FailNext(Operation operation, platform::backend::BackendErrorCode code, std::string message = "Scripted");
    // Every call of the operation fails with the code until ClearFailures.
    void FailAlways(Operation operation, platform::backend::BackendErrorCode code);
    void ClearFailures();
    // While held, answers wait; ReleaseHeld lets them arrive in call order from the next frame.
    void HoldReplies(bool hold) { holding = hold; }
    void ReleaseHeld();

    int CallCount(Operation operation) const;
    std::size_t PendingCount() const { return pending.size() + held.size(); }
    std::size_t HeldCount() const { return held.size(); }
    const std::string& SignedInPlayerId() const { return playerId; }
    // The rules themselves, to arrange accounts the test needs beforehand.
    services::backend::AccountModel& Model() { return model; }

    void LoginWithAndroidDeviceId(const std::string& deviceId, const std::string& deviceModel, bool createAccount,
                                  LoginCallback onSuccess, ErrorCallback onError) override;
    void LoginWithCustomId(const std::string& customId, bool createAccount, LoginCallback onSuccess,
                           ErrorCallback onError) override;
    void LinkAndroidDeviceId(const std::string& deviceId, bool forceLink, DoneCallback onSuccess,
                             ErrorCallback onError) override;
    void LinkCustomId(const std::string& customId, bool forceLink, DoneCallback onSuccess,
                      ErrorCallback onError) override;
    void GetCombinedInfo(const platform::backend::CombinedInfoRequest& request, CombinedInfoCallback onSuccess,
                         ErrorCallback onError) override;
    void GetUserData(const std::string& playerId, UserDataCallback onSuccess, ErrorCallback onError) override;
    void UpdateUserData(const std::map<std::string, std::string>& data, DoneCallback onSuccess,
                        ErrorCallback onError) override;

private:
    struct Due {
        int dueFrame;
        std::function<void()> deliver;
    };

    // Counts the call; true when a scripted failure answers it instead (already queued).
    bool Scripted(Operation operation, const ErrorCallback& onError);
    // A model error for the caller, or a call made before any sign-in.
    bool Refused(const std::optional<services::backend::ModelError>& error, const ErrorCallback& onError);
    bool NotSignedIn(const ErrorCallback& onError);
    void Fail(const ErrorCallback& onError, platform::backend::BackendError error);
    void Answer(std::function<void()> deliver);
    void SignIn(Operation operation, const services::backend::SignInRequest& request, LoginCallback onSuccess,
                ErrorCallback onError);
    void Link(Operation operation, const services::backend::LinkRequest& request, DoneCallback onSuccess,
              ErrorCallback onError);
    void Deliver();

    services::backend::SqliteStore store{":memory:"};
    services::backend::AccountModel model{store};
    std::string playerId;
    int replyFrames = 1;
    bool holding = false;
    std::map<Operation, std::deque<platform::backend::BackendError>> failNext;
    std::map<Operation, platform::backend::BackendError> failAlways;
    std::map<Operation, int> calls;
    std::vector<Due> pending;
    std::vector<std::function<void()>> held;
    engine::EventHandle frameHook;
};

}  // namespace testing_support
