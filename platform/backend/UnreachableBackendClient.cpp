/*
 * Answers each operation by discarding its arguments and success callback and queuing only the
 * error callback. The frame hook then runs Deliver, which hands the same ConnectionError to all
 * that are queued, in the order the calls were made.
 */
#include "platform/backend/UnreachableBackendClient.h"

#include "engine/loop/FrameLoop.h"

namespace platform::backend {

// The hook's lambda uses this object's list; frameHook is declared after the list, so it is
// released before the list is destroyed.
UnreachableBackendClient::UnreachableBackendClient()
    : frameHook(engine::FrameLoop::UpdateHook().Subscribe([this] { Deliver(); })) {}

void UnreachableBackendClient::LoginWithAndroidDeviceId(const std::string&, const std::string&, bool, LoginCallback,
                                                        ErrorCallback onError) {
    Fail(std::move(onError));
}

void UnreachableBackendClient::LoginWithCustomId(const std::string&, bool, LoginCallback, ErrorCallback onError) {
    Fail(std::move(onError));
}

void UnreachableBackendClient::LinkAndroidDeviceId(const std::string&, bool, DoneCallback, ErrorCallback onError) {
    Fail(std::move(onError));
}

void UnreachableBackendClient::LinkCustomId(const std::string&, bool, DoneCallback, ErrorCallback onError) {
    Fail(std::move(onError));
}

void UnreachableBackendClient::GetCombinedInfo(const CombinedInfoRequest&, CombinedInfoCallback,
                                               ErrorCallback onError) {
    Fail(std::move(onError));
}

void UnreachableBackendClient::GetUserData(const std::string&, UserDataCallback, ErrorCallback onError) {
    Fail(std::move(onError));
}

void UnreachableBackendClient::UpdateUserData(const std::map<std::string, std::string>&, DoneCallback,
                                              ErrorCallback onError) {
    Fail(std::move(onError));
}

// Only queues, so onError does not run inside the call that failed. An empty callback is accepted
// here and skipped in Deliver.
void UnreachableBackendClient::Fail(ErrorCallback onError) { waiting.push_back(std::move(onError)); }

// Calls made while answering wait for the next frame.
void UnreachableBackendClient::Deliver() {
    // Swapping leaves the member list empty for callbacks that call the client again; appending to
    // the list being walked could invalidate the loop.
    std::vector<ErrorCallback> due;
    due.swap(waiting);
    const BackendError error = BackendError::Of(BackendErrorCode::ConnectionError, "No backend in this run");
    for (const ErrorCallback& onError : due)
        if (onError) onError(error);
}

}  // namespace platform::backend
