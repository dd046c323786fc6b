#pragma once
// The backend client over the engine's HTTP (libcurl, polled once a frame). Replies are read
// after the frame's HTTP poll, in the frame loop's update hook, so every callback runs on the
// main thread during a frame. A call that gets no answer within the settings' time-out (in
// unscaled seconds, counted frame by frame) fails with ConnectionError.
//
// The sign-in's ticket travels as "Authorization: Bearer ..." and is never logged. When the
// backend refuses a call because the ticket expired, the client signs in again with the last
// sign-in's id (never creating an account) and sends the call once more; calls refused
// meanwhile wait for that one sign-in.
//
// The base address must be https, or plain http to the loopback interface; any other address
// fails every call with ConnectionError.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Event.h"
#include "engine/net/HttpRequest.h"
#include "platform/backend/BackendClient.h"

namespace platform::backend {

struct HttpBackendClientSettings {
    std::string baseUrl;           // "https://backend.example:443" or "http://127.0.0.1:PORT"
    std::filesystem::path caFile;  // empty: the system's certificate authorities
    float timeoutSeconds = 15.0f;
};

class HttpBackendClient final : public BackendClient {
public:
    explicit HttpBackendClient(HttpBackendClientSettings settings);
    ~HttpBackendClient() override;
    HttpBackendClient(const HttpBackendClient&) = delete;
    HttpBackendClient& operator=(const HttpBackendClient&) = delete;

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

    bool IsSignedIn() const { return !ticket.empty(); }
    const std::string& PlayerId() const { return playerId; }
    // Calls sent and not yet answered.
    std::size_t PendingCount() const { return inFlight.size() + waitingForTicket.size(); }

private:
    struct Call;
    struct InFlight {
        engine::HttpRequestHandle request;
        std::shared_ptr<Call> call;
        float waitedSeconds = 0.0f;
    };

    void SignIn(nlohmann::json body, LoginCallback onSuccess, ErrorCallback onError);
    void Send(std::shared_ptr<Call> call);
    void Poll();
    void Finish(const InFlight& finished);
    void Deliver(Call& call, const BackendError& error);
    static void Guarded(const std::function<void()>& tellCaller);
    void SignInAgain();
    void EndSignInAgain(const std::optional<BackendError>& failure);

    HttpBackendClientSettings settings;
    bool addressAllowed;
    std::string ticket;  // never logged
    std::string playerId;
    std::optional<nlohmann::json> lastSignIn;
    bool signingInAgain = false;
    std::vector<std::shared_ptr<Call>> waitingForTicket;
    std::vector<InFlight> inFlight;
    std::vector<std::pair<std::shared_ptr<Call>, BackendError>> failedBeforeSending;
    engine::EventHandle frameHook;
};

}  // namespace platform::backend
