/*
 * Answers backend calls in-process: each one is settled against the account model at once, and
 * only its answer waits in a queue until the frame hook hands it to the caller. The operations
 * share one chain of gates: Scripted counts the call and may fail it, NotSignedIn stops it
 * (sign-ins skip this gate), and Refused passes on a model error. The first gate that applies
 * queues an error and ends the call. A successful sign-in sets playerId, the account that the
 * later calls act for.
 */
#include "support/platform/backend/FakeBackendClient.h"

#include "engine/loop/FrameLoop.h"
#include "engine/loop/Time.h"
#include "services/backend/server/IsoTime.h"

namespace testing_support {

namespace {

using platform::backend::BackendError;
using platform::backend::BackendErrorCode;
using services::backend::LinkKind;
using services::backend::ModelError;

BackendError ToClient(const ModelError& error) {
    return {static_cast<int>(error.code), std::string(services::backend::ErrorCodeName(error.code)), error.message};
}

platform::backend::UserData ToClient(const std::vector<services::backend::UserDataEntry>& entries) {
    platform::backend::UserData data;
    for (const auto& entry : entries)
        data[entry.key] = {entry.value, entry.version, services::backend::IsoTime::FromUnixMs(entry.updatedAtMs)};
    return data;
}

// Drops the result's value and keeps its error, so that Refused can stay one plain function for
// results of every type.
template <class T>
std::optional<ModelError> ErrorOf(const services::backend::ModelResult<T>& result) {
    return result ? std::nullopt : std::optional<ModelError>(result.Error());
}

}  // namespace

// The lambda keeps a raw pointer to this client, so the client must stay at one address while
// subscribed. frameHook is declared last, so it is set up after the queues Deliver reads and
// destroyed before them.
FakeBackendClient::FakeBackendClient() : frameHook(engine::FrameLoop::UpdateHook().Subscribe([this] { Deliver(); })) {}

void FakeBackendClient::FailNext(Operation operation, BackendErrorCode code, std::string message) {
    failNext[operation].push_back(BackendError::Of(code, std::move(message)));
}

// Holds one error per operation, so a second call replaces the first. Errors queued by FailNext
// are used up before this one applies.
void FakeBackendClient::FailAlways(Operation operation, BackendErrorCode code) {
    failAlways[operation] = BackendError::Of(code, "Scripted");
}

// Forgets the scripts only: failures already queued as answers still arrive, and the call counts
// stay.
void FakeBackendClient::ClearFailures() {
    failNext.clear();
    failAlways.clear();
}

// Held answers become due one frame from now, whatever the reply delay: released on frame 10 with
// a delay of 5, they are due on frame 11. The holding flag is untouched, so calls made afterwards
// are still held until HoldReplies(false).
void FakeBackendClient::ReleaseHeld() {
    std::vector<std::function<void()>> released;
    released.swap(held);
    for (auto& deliver : released) pending.push_back({engine::Time::FrameCount() + 1, std::move(deliver)});
}

int FakeBackendClient::CallCount(Operation operation) const {
    const auto found = calls.find(operation);
    return found == calls.end() ? 0 : found->second;
}

// The due frame is fixed here: a call on frame 10 with a delay of 3 is due on frame 13, even if
// the delay changes meanwhile. Turning holding off affects new answers only; those already held
// still need ReleaseHeld.
void FakeBackendClient::Answer(std::function<void()> deliver) {
    if (holding)
        held.push_back(std::move(deliver));
    else
        pending.push_back({engine::Time::FrameCount() + replyFrames, std::move(deliver)});
}

void FakeBackendClient::Deliver() {
    const int frame = engine::Time::FrameCount();
    // Due answers leave the pending list before any of them runs, because a callback may make
    // another call and so add to that list. Such a new answer is due on a later frame and waits
    // for a later Deliver.
    std::vector<Due> due;
    std::erase_if(pending, [&](Due& answer) {
        if (answer.dueFrame > frame) return false;
        due.push_back(std::move(answer));
        return true;
    });
    for (Due& answer : due) answer.deliver();
}

// Counts before looking at the scripts, so calls that are made to fail are counted as well.
bool FakeBackendClient::Scripted(Operation operation, const ErrorCallback& onError) {
    ++calls[operation];
    std::optional<BackendError> error;
    // Popping leaves an empty queue in the map, hence the second check. With one FailNext and a
    // FailAlways set, the first call gets the queued error and the second falls through to the
    // standing one.
    if (auto queued = failNext.find(operation); queued != failNext.end() && !queued->second.empty()) {
        error = queued->second.front();
        queued->second.pop_front();
    } else if (auto always = failAlways.find(operation); always != failAlways.end()) {
        error = always->second;
    }
    if (!error) return false;
    Fail(onError, *error);
    return true;
}

bool FakeBackendClient::Refused(const std::optional<ModelError>& error, const ErrorCallback& onError) {
    if (!error) return false;
    Fail(onError, ToClient(*error));
    return true;
}

bool FakeBackendClient::NotSignedIn(const ErrorCallback& onError) {
    if (!playerId.empty()) return false;
    Fail(onError, BackendError::Of(BackendErrorCode::NotSignedIn, "Sign in first"));
    return true;
}

// The callback and the error are copied into the closure because the caller's references may be
// gone by the time it runs. A call without an error callback still queues an answer, so it shows
// in PendingCount.
void FakeBackendClient::Fail(const ErrorCallback& onError, BackendError error) {
    Answer([onError, error = std::move(error)] {
        if (onError) onError(error);
    });
}

void FakeBackendClient::SignIn(Operation operation, const services::backend::SignInRequest& request,
                               LoginCallback onSuccess, ErrorCallback onError) {
    if (Scripted(operation, onError)) return;
    const auto result = model.SignIn(request);
    if (Refused(ErrorOf(result), onError)) return;
    // Set at the call, not at the answer: a link or data call made right after this one, before
    // its callback, already counts as signed in. A scripted or refused sign-in returns earlier and
    // leaves the previous player in place.
    playerId = result.Value().playerId;
    Answer([onSuccess, login = platform::backend::LoginResult{result.Value().playerId, result.Value().newlyCreated}] {
        if (onSuccess) onSuccess(login);
    });
}

void FakeBackendClient::Link(Operation operation, const services::backend::LinkRequest& request, DoneCallback onSuccess,
                             ErrorCallback onError) {
    // The order matters: Scripted runs first, so a call made before any sign-in is still counted,
    // and a scripted error wins over the not-signed-in one.
    if (Scripted(operation, onError) || NotSignedIn(onError)) return;
    if (Refused(ErrorOf(model.Link(playerId, request)), onError)) return;
    Answer([onSuccess] {
        if (onSuccess) onSuccess();
    });
}

void FakeBackendClient::LoginWithAndroidDeviceId(const std::string& deviceId, const std::string& deviceModel,
                                                 bool createAccount, LoginCallback onSuccess, ErrorCallback onError) {
    SignIn(Operation::LoginWithAndroidDeviceId, {LinkKind::Device, deviceId, deviceModel, createAccount},
           std::move(onSuccess), std::move(onError));
}

void FakeBackendClient::LoginWithCustomId(const std::string& customId, bool createAccount, LoginCallback onSuccess,
                                          ErrorCallback onError) {
    SignIn(Operation::LoginWithCustomId, {LinkKind::Custom, customId, "", createAccount}, std::move(onSuccess),
           std::move(onError));
}

void FakeBackendClient::LinkAndroidDeviceId(const std::string& deviceId, bool forceLink, DoneCallback onSuccess,
                                            ErrorCallback onError) {
    Link(Operation::LinkAndroidDeviceId, {LinkKind::Device, deviceId, forceLink}, std::move(onSuccess),
         std::move(onError));
}

void FakeBackendClient::LinkCustomId(const std::string& customId, bool forceLink, DoneCallback onSuccess,
                                     ErrorCallback onError) {
    Link(Operation::LinkCustomId, {LinkKind::Custom, customId, forceLink}, std::move(onSuccess), std::move(onError));
}

void FakeBackendClient::GetCombinedInfo(const platform::backend::CombinedInfoRequest& request,
                                        CombinedInfoCallback onSuccess, ErrorCallback onError) {
    if (Scripted(Operation::GetCombinedInfo, onError) || NotSignedIn(onError)) return;
    const auto result = model.GetCombinedInfo(playerId, request.accountInfo, request.userData);
    if (Refused(ErrorOf(result), onError)) return;
    platform::backend::CombinedInfo info;
    // Parts the model leaves out stay unset in the answer, so the caller can tell a missing part
    // from an empty one.
    if (const auto& account = result.Value().accountInfo)
        info.accountInfo = platform::backend::AccountInfo{account->playerId, account->deviceId, account->customId};
    if (const auto& data = result.Value().userData) info.userData = ToClient(*data);
    Answer([onSuccess, info] {
        if (onSuccess) onSuccess(info);
    });
}

void FakeBackendClient::GetUserData(const std::string& id, UserDataCallback onSuccess, ErrorCallback onError) {
    if (Scripted(Operation::GetUserData, onError) || NotSignedIn(onError)) return;
    const auto result = model.GetUserData(playerId, id);
    if (Refused(ErrorOf(result), onError)) return;
    Answer([onSuccess, data = ToClient(result.Value())] {
        if (onSuccess) onSuccess(data);
    });
}

void FakeBackendClient::UpdateUserData(const std::map<std::string, std::string>& data, DoneCallback onSuccess,
                                       ErrorCallback onError) {
    if (Scripted(Operation::UpdateUserData, onError) || NotSignedIn(onError)) return;
    // Both ids are the signed-in player, so this call cannot write to another account, whereas
    // GetUserData passes on the id it was asked for.
    const auto result = model.UpdateUserData(playerId, playerId, {data.begin(), data.end()});
    if (Refused(ErrorOf(result), onError)) return;
    Answer([onSuccess] {
        if (onSuccess) onSuccess();
    });
}

}  // namespace testing_support
