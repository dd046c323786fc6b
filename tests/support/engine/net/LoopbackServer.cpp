/*
 * Runs an httplib server on its own thread while the test reaches it through Url(). Start() binds
 * the port, launches the thread and waits until it serves. The destructor first frees the handlers
 * held by NeverAnswer(), then stops the server and joins the thread.
 */
#include "support/engine/net/LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace testing_support {

LoopbackServer::~LoopbackServer() {
    {
        // The flag changes under the mutex so that a handler about to wait cannot miss the
        // notification and sleep on.
        std::lock_guard lock(mutex);
        isStopping = true;
    }
    stopping.notify_all();
    server.stop();
    if (thread.joinable()) thread.join();
}

void LoopbackServer::NeverAnswer(const std::string& path) {
    auto hold = [this](const httplib::Request&, httplib::Response&) {
        std::unique_lock lock(mutex);
        stopping.wait(lock, [this] { return isStopping; });
    };
    server.Get(path, hold);
    server.Post(path, hold);
}

bool LoopbackServer::Start() {
    // One request per connection: an idle kept-alive connection would hold up stop() for the
    // whole keep-alive time-out.
    server.set_keep_alive_max_count(1);
    port = server.bind_to_any_port("127.0.0.1");
    if (port <= 0) return false;
    thread = std::thread([this] {
        server.listen_after_bind();
        // Ends the wait below if listening finishes before is_running() is ever seen true.
        listenEnded = true;
    });
    // stop() only takes effect once the accept loop runs.
    while (!server.is_running() && !listenEnded) std::this_thread::yield();
    return true;
}

std::string LoopbackServer::Url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(port) + std::string(path);
}

int ClosedLoopbackPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return -1;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 makes the kernel pick a free one, which getsockname() reads back; the socket never
    // listens, and any failure returns -1.
    address.sin_port = 0;
    socklen_t length = sizeof(address);
    int port = -1;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    ::close(fd);
    return port;
}

}  // namespace testing_support
