#pragma once
// How a backend server runs. The defaults suit the standalone program; the embedded form
// shortens the waits so that it stops quickly.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "services/backend/model/ModelSettings.h"
#include "services/backend/server/RateLimiter.h"

namespace services::backend {

struct ServerOptions {
    static constexpr std::size_t MiB = 1024 * 1024;

    // Both set: the server speaks https only.
    std::string tlsCertificateFile;
    std::string tlsKeyFile;

    std::size_t maxBodyBytes = MiB;
    // Each open connection holds a thread while it lasts.
    std::size_t threads = 96;
    int keepAliveSeconds = 5;
    int ioTimeoutSeconds = 10;
    // How long Stop waits for the requests being answered.
    int stopWaitSeconds = 10;

    // The save-code form and getter, the feedback form and world time.
    RateLimiter::Settings publicCalls;
    // A load balancer's forwarding header to take the caller's address from; empty: the peer.
    std::string forwardedForHeader;

    // Every request's method, path and status (never its query, headers or body).
    bool logRequests = false;
    std::function<void(std::string_view)> log;  // empty: standard error

    ModelSettings model;
};

}  // namespace services::backend
