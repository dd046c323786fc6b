/*
 * Settles the run's backend address once, in Start, and hands it to a new HTTP client. The given
 * and the embedded address both pass through BackendAddress, which UseClient reads back, so
 * SetBaseUrl has to come before it.
 */
#include "app/core/BackendConnection.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/storage/DataFolders.h"
#include "platform/backend/BackendAddress.h"
#include "platform/backend/GameBackend.h"
#include "platform/backend/HttpBackendClient.h"
#include "services/backend/server/EmbeddedBackend.h"

namespace app {

using platform::backend::BackendAddress;

// Defined here, where EmbeddedBackend is a complete type; the header only declares it, and
// unique_ptr could not delete it there.
BackendConnection::BackendConnection() = default;
BackendConnection::~BackendConnection() = default;

bool BackendConnection::Start(const std::optional<std::string>& givenUrl) {
    if (givenUrl) {
        if (!BackendAddress::IsAllowed(*givenUrl)) {
            error = "--backend needs an https address (plain http only to this machine), not '" + *givenUrl + "'";
            return false;
        }
        BackendAddress::SetBaseUrl(*givenUrl);
        UseClient();
        return true;
    }
    try {
        embedded = std::make_unique<services::backend::EmbeddedBackend>(engine::DataFolders::Device());
        BackendAddress::SetBaseUrl(embedded->BaseUrl());
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Player: the embedded backend did not start (") + e.what() +
                           "); playing on without sign-in and cloud copy");
        // Still a success for the caller: no client has been set and Error() stays empty, since
        // only a refused address ends the start.
        return true;
    }
    UseClient();
    return true;
}

void BackendConnection::UseClient() {
    platform::backend::HttpBackendClientSettings settings;
    settings.baseUrl = BackendAddress::BaseUrl();
    platform::backend::GameBackend::SetClient(std::make_unique<platform::backend::HttpBackendClient>(settings));
}

}  // namespace app
