// forge_backend: the game backend as a program of its own (ProgramOptions.h lists the command
// line). Serves until SIGINT or SIGTERM, then answers what it is answering and stops. Prints
// "forge_backend listening on URL" on standard output once it serves.

#include <signal.h>

#include <iostream>

#include "services/backend/program/ProgramOptions.h"
#include "services/backend/server/BackendServer.h"
#include "services/backend/store/StoreAddress.h"

namespace {

using services::backend::ProgramOptions;

int Serve(const ProgramOptions& options) {
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Blocked before any thread starts, so only sigwait below sees them.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    auto store = services::backend::StoreAddress::Parse(options.store)->Open();
    services::backend::BackendServer server(*store, options.server);
    if (!server.Start(options.host, options.port)) {
        std::cerr << "forge_backend: cannot listen on " << options.host << ":" << options.port << "\n";
        return 1;
    }
    std::cout << "forge_backend listening on " << server.BaseUrl() << std::endl;
    int received = 0;
    sigwait(&stopSignals, &received);
    server.Stop();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    auto parsed = ProgramOptions::Parse(std::vector<std::string>(argv + 1, argv + argc));
    if (auto* problem = std::get_if<std::string>(&parsed)) {
        std::cerr << "forge_backend: " << *problem << "\n" << ProgramOptions::Usage();
        return 2;
    }
    const ProgramOptions& options = std::get<ProgramOptions>(parsed);
    if (options.help) {
        std::cout << ProgramOptions::Usage();
        return 0;
    }
    try {
        return Serve(options);
    } catch (const std::exception& failure) {
        std::cerr << "forge_backend: " << failure.what() << "\n";
        return 1;
    }
}
