#include "services/backend/server/EmbeddedBackend.h"

#include <stdexcept>

namespace services::backend {

ServerOptions EmbeddedBackend::Options(std::function<void(std::string_view)> log) {
    ServerOptions options;
    options.threads = 8;
    options.keepAliveSeconds = 1;
    options.ioTimeoutSeconds = 3;
    options.stopWaitSeconds = 3;
    options.log = std::move(log);
    return options;
}

EmbeddedBackend::EmbeddedBackend(const std::filesystem::path& folder, std::function<void(std::string_view)> log)
    : store(std::make_unique<SqliteStore>(folder / StoreFileName, 4)),
      server(std::make_unique<BackendServer>(*store, Options(std::move(log)))) {
    if (!server->Start("127.0.0.1", 0)) throw std::runtime_error("The embedded backend found no free loopback port");
}

EmbeddedBackend::~EmbeddedBackend() { server->Stop(); }

}  // namespace services::backend
