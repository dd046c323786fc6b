#pragma once
// The game backend of a run: the embedded server, in this process on 127.0.0.1 over a SQLite
// file in the device's folder (DataFolders::Device, so a reinstall keeps the accounts and the
// cloud copy), or the server given with --backend. Its base address is what the settings'
// "{backend}" stands for (platform::backend::BackendAddress). The embedded server stops with
// this object, once it has answered what it was asked. The run's backend client
// (platform::backend::GameBackend) talks to it; without a backend every call fails unreachable.

#include <memory>
#include <optional>
#include <string>

namespace services::backend {
class EmbeddedBackend;
}

namespace app {

class BackendConnection {
public:
    BackendConnection();
    ~BackendConnection();

    // False, with Error(), for a given address that is neither https nor loopback. An embedded
    // server that cannot start is logged, and the game runs on without a backend.
    bool Start(const std::optional<std::string>& givenUrl);
    const std::string& Error() const { return error; }

private:
    static void UseClient();

    std::unique_ptr<services::backend::EmbeddedBackend> embedded;
    std::string error;
};

}  // namespace app
