#pragma once
// An HTTP server on 127.0.0.1 with a port the system picks, serving from a background thread.
// Register routes on Routes() before Start().

#include <httplib.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace testing_support {

class LoopbackServer {
public:
    LoopbackServer() = default;
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    httplib::Server& Routes() { return server; }
    // A route that accepts the request and never replies until the server stops.
    void NeverAnswer(const std::string& path);

    // Binds and starts serving; false when no port could be bound.
    bool Start();
    std::string Url(std::string_view path) const;

private:
    httplib::Server server;
    std::thread thread;
    int port = -1;
    std::atomic<bool> listenEnded = false;
    std::mutex mutex;
    std::condition_variable stopping;
    bool isStopping = false;
};

// A loopback port with nothing listening on it, so connecting is refused.
int ClosedLoopbackPort();

}  // namespace testing_support
