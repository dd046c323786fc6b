#pragma once
// The game backend as the framework's sign-in and cloud save see it. Every call answers later,
// on the main thread, with exactly one of its two callbacks. Calls after a sign-in act on the
// signed-in account; a client signs in again by itself when the backend says its ticket
// expired.

#include <functional>
#include <map>
#include <string>

#include "platform/backend/BackendError.h"
#include "platform/backend/CombinedInfo.h"
#include "platform/backend/LoginResult.h"

namespace platform::backend {

class BackendClient {
public:
    using ErrorCallback = std::function<void(const BackendError&)>;
    using LoginCallback = std::function<void(const LoginResult&)>;
    using DoneCallback = std::function<void()>;
    using CombinedInfoCallback = std::function<void(const CombinedInfo&)>;
    using UserDataCallback = std::function<void(const UserData&)>;

    virtual ~BackendClient() = default;

    // 1001 AccountNotFound when no account has the id and createAccount is false.
    virtual void LoginWithAndroidDeviceId(const std::string& deviceId, const std::string& deviceModel,
                                          bool createAccount, LoginCallback onSuccess, ErrorCallback onError) = 0;
    virtual void LoginWithCustomId(const std::string& customId, bool createAccount, LoginCallback onSuccess,
                                   ErrorCallback onError) = 0;
    // 1012 (device) or 1118 (custom) when the id belongs to another account, or the account
    // holds another id of the kind, and forceLink is false.
    virtual void LinkAndroidDeviceId(const std::string& deviceId, bool forceLink, DoneCallback onSuccess,
                                     ErrorCallback onError) = 0;
    virtual void LinkCustomId(const std::string& customId, bool forceLink, DoneCallback onSuccess,
                              ErrorCallback onError) = 0;
    virtual void GetCombinedInfo(const CombinedInfoRequest& request, CombinedInfoCallback onSuccess,
                                 ErrorCallback onError) = 0;
    // A player's data; the backend gives only the signed-in player's own.
    virtual void GetUserData(const std::string& playerId, UserDataCallback onSuccess, ErrorCallback onError) = 0;
    // Writes each key's value over the one stored (the last writer wins).
    virtual void UpdateUserData(const std::map<std::string, std::string>& data, DoneCallback onSuccess,
                                ErrorCallback onError) = 0;
};

}  // namespace platform::backend
