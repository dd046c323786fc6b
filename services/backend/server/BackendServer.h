#pragma once
// The game backend over HTTP (or https, given a certificate and key), serving the account
// calls and the public calls on a pool of threads in the background.
//
// Stop stops taking new requests (one that arrives meanwhile is refused with 503), waits for
// the requests being answered, at most ServerOptions::stopWaitSeconds, then closes; idle
// kept-alive connections may hold it up to keepAliveSeconds more.
//
// Logs go to the options' sink: the server's start and stop, refusals it could not answer
// normally (5xx) and, when asked, every request's method, path and status. A ticket, a device
// id, a query or a body never reaches the log.

#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "services/backend/model/AccountModel.h"
#include "services/backend/server/AccountRoutes.h"
#include "services/backend/server/PublicRoutes.h"
#include "services/backend/server/RateLimiter.h"
#include "services/backend/server/RouteTable.h"
#include "services/backend/server/ServerOptions.h"

namespace services::backend {

class BackendServer {
public:
    // Throws std::runtime_error when the certificate or key cannot be used.
    BackendServer(AccountStore& store, ServerOptions options);
    ~BackendServer();
    BackendServer(const BackendServer&) = delete;
    BackendServer& operator=(const BackendServer&) = delete;

    // Binds and serves; port 0 takes a free one. False when the address cannot be bound.
    bool Start(const std::string& host, int port);
    void Stop();

    bool IsTls() const { return tls; }
    int Port() const { return port; }
    // "http://127.0.0.1:PORT" or "https://..."
    std::string BaseUrl() const;
    AccountModel& Model() { return model; }

private:
    RouteTable::Handler Guarded(RouteTable::Handler handler);
    void Configure();
    void Log(std::string_view line) const;

    ServerOptions options;
    AccountModel model;
    RateLimiter limiter;
    AccountRoutes accountRoutes;
    PublicRoutes publicRoutes;
    bool tls = false;
    std::unique_ptr<httplib::Server> http;
    std::thread listener;
    std::string host;
    int port = 0;
    std::atomic<int> inFlight = 0;
    std::atomic<bool> stopping = false;
    std::atomic<bool> listenEnded = false;
};

}  // namespace services::backend
