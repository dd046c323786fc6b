/*
 * Keeps one backend client per runtime, in the runtime's own state rather than in a static
 * variable, so switching the current runtime also switches the client that callers get.
 */
#include "platform/backend/GameBackend.h"

#include "engine/core/Runtime.h"
#include "platform/backend/UnreachableBackendClient.h"

namespace platform::backend {

namespace {

struct GameBackendState {
    std::unique_ptr<BackendClient> client;
};

}  // namespace

BackendClient& GameBackend::Client() {
    auto& state = engine::Runtime::Current().State<GameBackendState>();
    // Created on first use, and again after SetClient(nullptr), so the dereference below always
    // has a client.
    if (!state.client) state.client = std::make_unique<UnreachableBackendClient>();
    return *state.client;
}

// Destroys the client set before, so references obtained earlier from Client() must not be used
// afterwards.
void GameBackend::SetClient(std::unique_ptr<BackendClient> client) {
    engine::Runtime::Current().State<GameBackendState>().client = std::move(client);
}

}  // namespace platform::backend
