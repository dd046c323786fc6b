#pragma once
// A backend server for one test, on 127.0.0.1 over a fresh store, with a clock the test moves
// and its log kept; plus a plain HTTP client that speaks to it.

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "services/backend/server/BackendServer.h"
#include "support/services/backend/ScratchStore.h"

namespace testing_support {

class RunningBackend {
public:
    static constexpr std::int64_t StartMs = 1'700'000'000'000;

    struct Reply {
        int status = 0;  // 0: no answer
        std::string body;
        nlohmann::json Json() const;  // a discarded value when the body is no JSON
        int ErrorCode() const;
    };

    // `adjust` may change the options before the server starts (TLS, limits, the store).
    explicit RunningBackend(StoreKind kind = StoreKind::Sqlite,
                            const std::function<void(services::backend::ServerOptions&)>& adjust = {});
    ~RunningBackend();

    services::backend::BackendServer& Server() { return *server; }
    services::backend::AccountModel& Model() { return server->Model(); }
    services::backend::SqlStore& Store() { return *store; }
    std::string BaseUrl() const { return server->BaseUrl(); }
    void Advance(std::int64_t ms) { now += ms; }
    std::vector<std::string> LogLines() const;

    Reply Post(const std::string& path, const std::string& body, const std::string& ticket = "",
               const std::string& contentType = "application/json");
    Reply Get(const std::string& path, const std::string& ticket = "");
    Reply PostForm(const std::string& path, const httplib::Params& fields);
    // Signs in a new device id and returns the reply's ticket and player id.
    std::pair<std::string, std::string> SignInNew(const std::string& deviceId);

private:
    httplib::Client Client() const;

    ScratchStore scratch;
    std::unique_ptr<services::backend::SqlStore> store;
    std::atomic<std::int64_t> now = StartMs;
    mutable std::mutex logMutex;
    std::vector<std::string> log;
    std::unique_ptr<services::backend::BackendServer> server;
};

}  // namespace testing_support
