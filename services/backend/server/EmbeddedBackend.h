#pragma once
// The backend inside the player's own process: the same server over a SQLite file in the
// given folder, on 127.0.0.1 with a port the system picks, plain HTTP (loopback only).
// Stopping (or destroying it) refuses new requests and returns once the ones being answered
// are, within a few seconds at most.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "services/backend/server/BackendServer.h"
#include "services/backend/store/SqliteStore.h"

namespace services::backend {

class EmbeddedBackend {
public:
    static constexpr const char* StoreFileName = "backend.sqlite";

    // Throws StoreError when the store cannot be opened, std::runtime_error when no loopback
    // port can be bound. `log` empty: standard error.
    explicit EmbeddedBackend(const std::filesystem::path& folder, std::function<void(std::string_view)> log = {});
    ~EmbeddedBackend();
    EmbeddedBackend(const EmbeddedBackend&) = delete;
    EmbeddedBackend& operator=(const EmbeddedBackend&) = delete;

    // "http://127.0.0.1:PORT"
    std::string BaseUrl() const { return server->BaseUrl(); }
    void Stop() { server->Stop(); }

    static ServerOptions Options(std::function<void(std::string_view)> log);

private:
    std::unique_ptr<SqliteStore> store;
    std::unique_ptr<BackendServer> server;
};

}  // namespace services::backend
