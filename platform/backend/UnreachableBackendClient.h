#pragma once
// The client of a run without a backend: every call fails with ConnectionError on the next
// frame (during the frame loop's update hook), like a backend that does not answer.

#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "platform/backend/BackendClient.h"

namespace platform::backend {

class UnreachableBackendClient final : public BackendClient {
public:
    UnreachableBackendClient();

    void LoginWithAndroidDeviceId(const std::string& deviceId, const std::string& deviceModel, bool createAccount,
                                  LoginCallback onSuccess, ErrorCallback onError) override;
    void LoginWithCustomId(const std::string& customId, bool createAccount, LoginCallback onSuccess,
                           ErrorCallback onError) override;
    void LinkAndroidDeviceId(const std::string& deviceId, bool forceLink, DoneCallback onSuccess,
                             ErrorCallback onError) override;
    void LinkCustomId(const std::string& customId, bool forceLink, DoneCallback onSuccess,
                      ErrorCallback onError) override;
    void GetCombinedInfo(const CombinedInfoRequest& request, CombinedInfoCallback onSuccess,
                         ErrorCallback onError) override;
    void GetUserData(const std::string& playerId, UserDataCallback onSuccess, ErrorCallback onError) override;
    void UpdateUserData(const std::map<std::string, std::string>& data, DoneCallback onSuccess,
                        ErrorCallback onError) override;

private:
    void Fail(ErrorCallback onError);
    void Deliver();

    std::vector<ErrorCallback> waiting;
    engine::EventHandle frameHook;
};

}  // namespace platform::backend
