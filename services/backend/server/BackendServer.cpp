#include "services/backend/server/BackendServer.h"

#include <chrono>
#include <iostream>

#include "services/backend/server/JsonReply.h"

namespace services::backend {

namespace {

std::unique_ptr<httplib::Server> MakeHttp(const ServerOptions& options) {
    if (options.tlsCertificateFile.empty() && options.tlsKeyFile.empty()) return std::make_unique<httplib::Server>();
    auto server = std::make_unique<httplib::SSLServer>(options.tlsCertificateFile.c_str(), options.tlsKeyFile.c_str());
    if (!server->is_valid()) throw std::runtime_error("The TLS certificate or key cannot be used");
    return server;
}

ModelSettings WithStoreLog(ModelSettings settings, const std::function<void(std::string_view)>& log) {
    if (!settings.onStoreFailure) settings.onStoreFailure = log;
    return settings;
}

// Gives every refusal the library writes itself (unknown path, body too large, a request it
// cannot read) a JSON body like the server's own.
void JsonForLibraryRefusals(httplib::Server& http, std::size_t maxBodyBytes) {
    const std::string tooLarge = "The body is larger than " + std::to_string(maxBodyBytes) + " bytes";
    http.set_error_handler(
        httplib::Server::HandlerWithResponse([tooLarge](const httplib::Request&, httplib::Response& response) {
            if (!response.body.empty()) return httplib::Server::HandlerResponse::Unhandled;
            ErrorCode code = ErrorCode::InvalidRequest;
            std::string message = "The request cannot be read";
            if (response.status == 404) {
                code = ErrorCode::NotFound;
                message = "There is no such call";
            } else if (response.status == 413) {
                code = ErrorCode::RequestTooLarge;
                message = tooLarge;
            }
            JsonReply::Send(response, JsonReply::ErrorBody({code, message}), response.status);
            return httplib::Server::HandlerResponse::Handled;
        }));
}

}  // namespace

BackendServer::BackendServer(AccountStore& store, ServerOptions options)
    : options(std::move(options)),
      model(store, WithStoreLog(this->options.model, [this](std::string_view line) { Log(line); })),
      limiter(this->options.publicCalls, this->options.model.nowMs),
      accountRoutes(model),
      publicRoutes(model, limiter, this->options.forwardedForHeader),
      tls(!this->options.tlsCertificateFile.empty()),
      http(MakeHttp(this->options)) {
    Configure();
}

BackendServer::~BackendServer() { Stop(); }

void BackendServer::Log(std::string_view line) const {
    if (options.log)
        options.log(line);
    else
        std::cerr << line << std::endl;
}

RouteTable::Handler BackendServer::Guarded(RouteTable::Handler handler) {
    return [this, handler = std::move(handler)](const httplib::Request& request, httplib::Response& response) {
        ++inFlight;
        struct Leave {
            std::atomic<int>& count;
            ~Leave() { --count; }
        } leave{inFlight};
        if (stopping) return JsonReply::Refuse(response, {ErrorCode::StoreUnavailable, "The server is stopping"});
        try {
            handler(request, response);
        } catch (const std::exception& failure) {
            Log(std::string("A request failed: ") + failure.what());
            JsonReply::Send(response, JsonReply::ErrorBody({ErrorCode::StoreUnavailable, "The server failed"}), 500);
        }
    };
}

void BackendServer::Configure() {
    const std::size_t threads = options.threads;
    http->new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
    http->set_payload_max_length(options.maxBodyBytes);
    http->set_tcp_nodelay(true);  // replies go out whole, not after the peer's delayed ACK
    http->set_keep_alive_max_count(1000);
    http->set_keep_alive_timeout(options.keepAliveSeconds);
    http->set_read_timeout(options.ioTimeoutSeconds);
    http->set_write_timeout(options.ioTimeoutSeconds);
    JsonForLibraryRefusals(*http, options.maxBodyBytes);
    http->set_logger([this](const httplib::Request& request, const httplib::Response& response) {
        if (options.logRequests || response.status >= 500)
            Log(request.method + " " + request.path + " " + std::to_string(response.status));
    });
    RouteTable routes(*http, [this](RouteTable::Handler handler) { return Guarded(std::move(handler)); });
    accountRoutes.Register(routes);
    publicRoutes.Register(routes);
}

bool BackendServer::Start(const std::string& listenHost, int listenPort) {
    if (listener.joinable()) return false;
    host = listenHost;
    port = listenPort == 0 ? http->bind_to_any_port(host.c_str())
                           : (http->bind_to_port(host.c_str(), listenPort) ? listenPort : -1);
    if (port <= 0) return false;
    stopping = false;
    listenEnded = false;
    listener = std::thread([this] {
        http->listen_after_bind();
        listenEnded = true;
    });
    // stop() takes effect only once the accept loop runs.
    while (!http->is_running() && !listenEnded) std::this_thread::yield();
    Log("Backend listening on " + BaseUrl());
    return true;
}

std::string BackendServer::BaseUrl() const {
    const bool bracketed = host.find(':') != std::string::npos;
    return std::string(tls ? "https://" : "http://") + (bracketed ? "[" + host + "]" : host) + ":" +
           std::to_string(port);
}

void BackendServer::Stop() {
    if (!listener.joinable()) return;
    stopping = true;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(options.stopWaitSeconds);
    while (inFlight > 0 && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    http->stop();
    listener.join();
    Log("Backend stopped");
}

}  // namespace services::backend
