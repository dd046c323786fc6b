#pragma once
// The backend client of this run, kept in the runtime. The player sets it at start (the HTTP
// client over the run's backend, or one that cannot reach any); tests set a fake. Until one
// is set, calls fail as unreachable.

#include <memory>

#include "platform/backend/BackendClient.h"

namespace platform::backend {

class GameBackend {
public:
    GameBackend() = delete;

    static BackendClient& Client();
    static void SetClient(std::unique_ptr<BackendClient> client);
};

}  // namespace platform::backend
