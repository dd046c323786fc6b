/*
 * Runs a real backend server on the loopback address over a scratch store and sends it HTTP
 * requests, turning each result into a Reply. The constructor opens the store, sets the options
 * and starts the server; the destructor stops it. The server's clock and log are wired to members
 * of this object, which tests share with the server's threads.
 */
#include "support/services/backend/RunningBackend.h"

#include <stdexcept>

namespace testing_support {

namespace {

// A request that got no response at all becomes a default Reply instead of an exception.
RunningBackend::Reply ToReply(const httplib::Result& result) {
    if (!result) return {};
    return {result->status, result->body};
}

// An empty ticket sends no Authorization header, which is how a test makes a call without signing
// in.
httplib::Headers TicketHeader(const std::string& ticket) {
    if (ticket.empty()) return {};
    return {{"Authorization", "Bearer " + ticket}};
}

}  // namespace

// Exceptions are off: a body that is not JSON gives a discarded value, for which is_object() is
// false.
nlohmann::json RunningBackend::Reply::Json() const { return nlohmann::json::parse(body, nullptr, false); }

int RunningBackend::Reply::ErrorCode() const {
    const nlohmann::json parsed = Json();
    if (!parsed.is_object() || !parsed.contains("error")) return 0;
    return parsed["error"].value("code", 0);
}

RunningBackend::RunningBackend(StoreKind kind, const std::function<void(services::backend::ServerOptions&)>& adjust)
    : scratch(kind) {
    // Without an available store the object stays without a server, which is why the destructor
    // checks for one.
    if (!scratch.Available()) return;
    store = scratch.Open();
    services::backend::ServerOptions options;
    options.threads = 16;
    options.keepAliveSeconds = 1;
    options.model.nowMs = [this] { return now.load(); };
    options.log = [this](std::string_view line) {
        std::lock_guard lock(logMutex);
        log.emplace_back(line);
    };
    // Runs after the defaults are set, so a test can override any of them, the clock and the log
    // included.
    if (adjust) adjust(options);
    server = std::make_unique<services::backend::BackendServer>(*store, options);
    // Port 0 lets the system pick a free port, so backends running side by side do not collide.
    if (!server->Start("127.0.0.1", 0)) throw std::runtime_error("The test backend could not bind a port");
}

RunningBackend::~RunningBackend() {
    // Stopped before the members are destroyed, since the clock and log callbacks use them.
    if (server) server->Stop();
}

std::vector<std::string> RunningBackend::LogLines() const {
    std::lock_guard lock(logMutex);
    return log;
}

// Each request gets a new client and its own connection. The timeouts, in seconds, turn a server
// that hangs into a failed request instead of a stuck test.
httplib::Client RunningBackend::Client() const {
    httplib::Client client(BaseUrl());
    client.set_keep_alive(false);
    client.set_connection_timeout(5);
    client.set_read_timeout(10);
    return client;
}

RunningBackend::Reply RunningBackend::Post(const std::string& path, const std::string& body, const std::string& ticket,
                                           const std::string& contentType) {
    return ToReply(Client().Post(path.c_str(), TicketHeader(ticket), body, contentType.c_str()));
}

RunningBackend::Reply RunningBackend::Get(const std::string& path, const std::string& ticket) {
    return ToReply(Client().Get(path.c_str(), TicketHeader(ticket)));
}

RunningBackend::Reply RunningBackend::PostForm(const std::string& path, const httplib::Params& fields) {
    return ToReply(Client().Post(path.c_str(), fields));
}

// Returns the ticket first, then the player id. Throws when the reply has no ticket, so a broken
// setup shows here and not in a later check.
std::pair<std::string, std::string> RunningBackend::SignInNew(const std::string& deviceId) {
    const nlohmann::json body = {{"kind", "device"}, {"id", deviceId}, {"createAccount", true}};
    const nlohmann::json reply = Post("/v1/sign-in", body.dump()).Json();
    if (!reply.is_object() || !reply.contains("ticket")) throw std::runtime_error("The test sign-in failed");
    return {reply["ticket"].get<std::string>(), reply["playerId"].get<std::string>()};
}

}  // namespace testing_support
