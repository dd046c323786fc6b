#pragma once
// The backend's JSON: the bodies and paths the client sends, and the replies it reads. A reply
// of the wrong shape throws (nlohmann::json::exception), which the client reports as
// InvalidReply.

#include <nlohmann/json.hpp>

#include <map>
#include <string>

#include "platform/backend/BackendError.h"
#include "platform/backend/CombinedInfo.h"
#include "platform/backend/LoginResult.h"

namespace platform::backend {

class BackendWire {
public:
    BackendWire() = delete;

    static constexpr const char* SignInPath = "/v1/sign-in";
    static constexpr const char* LinkPath = "/v1/link";
    static constexpr const char* DeviceKind = "device";
    static constexpr const char* CustomKind = "custom";

    struct SignedIn {
        LoginResult result;
        std::string ticket;
    };

    static nlohmann::json SignInBody(const char* kind, const std::string& id, const std::string& deviceModel,
                                     bool createAccount);
    static nlohmann::json LinkBody(const char* kind, const std::string& id, bool forceLink);
    static nlohmann::json UpdateBody(const std::map<std::string, std::string>& data);
    static std::string AccountPath(const CombinedInfoRequest& request);
    static std::string DataPath(const std::string& playerId);

    static SignedIn ReadSignIn(const nlohmann::json& reply);
    static CombinedInfo ReadCombinedInfo(const nlohmann::json& reply);
    static UserData ReadUserData(const nlohmann::json& reply);
    // The error of a refusal; a body that is not the backend's error is InvalidReply.
    static BackendError ReadError(long status, const std::string& body);
};

}  // namespace platform::backend
