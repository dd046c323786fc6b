/*
 * Turns each backend operation into a Call that holds the request, a reader for the reply and the
 * error callback, and passes it to Send. Send either starts the HTTP request or queues a local
 * failure; Poll, run by the frame hook, collects what has ended and Finish reads it. A Call is
 * shared and moves between the in-flight, waiting and failed lists, so the same object can be sent
 * a second time after a new sign-in. Ticket, player id and last sign-in body change only when a
 * sign-in reply has been read.
 */
#include "platform/backend/HttpBackendClient.h"

#include "engine/core/Log.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Time.h"
#include "engine/net/Http.h"
#include "platform/backend/BackendAddress.h"
#include "platform/backend/BackendWire.h"
#include "platform/backend/WireJson.h"

namespace platform::backend {

using nlohmann::json;

// Everything needed to send one operation and answer its caller, kept until the answer so that the
// request can be rebuilt for a second sending.
struct HttpBackendClient::Call {
    engine::HttpMethod method = engine::HttpMethod::Get;
    std::string path;
    std::string body;
    // False for sign-ins only. It also keeps a refused sign-in from starting another sign-in in
    // Finish.
    bool needsTicket = true;
    // Limits the call to one repeat: a second TicketExpired goes to the caller instead of looping.
    bool sentAgain = false;
    // Reads the reply (throwing json exceptions for one of the wrong shape) and gives back what
    // tells the caller, run apart so that a caller's own exception is not taken for a bad reply.
    std::function<std::function<void()>(const json&)> readReply;
    ErrorCallback onError;
};

namespace {

// Lets callers pass an empty callback when they do not care about the outcome.
template <class Callback, class... Args>
void Invoke(const Callback& callback, Args&&... args) {
    if (callback) callback(std::forward<Args>(args)...);
}

}  // namespace

// The members are built in declaration order: the address check reads this->settings because the
// parameter of the same name has already been moved from. The frame hook is declared last, so it
// is subscribed once the lists exist and released before they are destroyed.
HttpBackendClient::HttpBackendClient(HttpBackendClientSettings settings)
    : settings(std::move(settings)),
      addressAllowed(BackendAddress::IsAllowed(this->settings.baseUrl)),
      frameHook(engine::FrameLoop::UpdateHook().Subscribe([this] { Poll(); })) {
    if (!addressAllowed)
        engine::Log::Error("The backend address must be https (plain http only to the loopback interface): " +
                           BackendAddress::HostOf(this->settings.baseUrl));
}

// Open requests are aborted without telling their callers; neither callback runs for them.
HttpBackendClient::~HttpBackendClient() {
    for (InFlight& call : inFlight) call.request->Abort();
}

void HttpBackendClient::LoginWithAndroidDeviceId(const std::string& deviceId, const std::string& deviceModel,
                                                 bool createAccount, LoginCallback onSuccess, ErrorCallback onError) {
    SignIn(BackendWire::SignInBody(BackendWire::DeviceKind, deviceId, deviceModel, createAccount), std::move(onSuccess),
           std::move(onError));
}

void HttpBackendClient::LoginWithCustomId(const std::string& customId, bool createAccount, LoginCallback onSuccess,
                                          ErrorCallback onError) {
    SignIn(BackendWire::SignInBody(BackendWire::CustomKind, customId, "", createAccount), std::move(onSuccess),
           std::move(onError));
}

// Shared by the public logins and by SignInAgain. The body is taken by value because a successful
// reply overwrites lastSignIn, which SignInAgain passes in.
void HttpBackendClient::SignIn(json body, LoginCallback onSuccess, ErrorCallback onError) {
    auto call = std::make_shared<Call>();
    call->method = engine::HttpMethod::Post;
    call->path = BackendWire::SignInPath;
    call->body = WireJson::Text(body);
    call->needsTicket = false;
    // ReadSignIn comes first: if it throws on a malformed reply, the ticket, player id and last
    // sign-in stay as they were.
    call->readReply = [this, body = std::move(body), onSuccess = std::move(onSuccess)](const json& reply) mutable {
        BackendWire::SignedIn signedIn = BackendWire::ReadSignIn(reply);
        ticket = std::move(signedIn.ticket);
        playerId = signedIn.result.playerId;
        // The body is kept for later renewals with account creation turned off, even if this
        // sign-in allowed it.
        body["createAccount"] = false;
        lastSignIn = body;
        return [onSuccess, result = signedIn.result] { Invoke(onSuccess, result); };
    };
    call->onError = std::move(onError);
    Send(std::move(call));
}

void HttpBackendClient::LinkAndroidDeviceId(const std::string& deviceId, bool forceLink, DoneCallback onSuccess,
                                            ErrorCallback onError) {
    auto call = std::make_shared<Call>();
    call->method = engine::HttpMethod::Post;
    call->path = BackendWire::LinkPath;
    call->body = WireJson::Text(BackendWire::LinkBody(BackendWire::DeviceKind, deviceId, forceLink));
    // The reply's content is not used, though Finish still requires it to parse as JSON. An empty
    // onSuccess comes back as an empty function, which Finish skips.
    call->readReply = [onSuccess = std::move(onSuccess)](const json&) { return onSuccess; };
    call->onError = std::move(onError);
    Send(std::move(call));
}

void HttpBackendClient::LinkCustomId(const std::string& customId, bool forceLink, DoneCallback onSuccess,
                                     ErrorCallback onError) {
    auto call = std::make_shared<Call>();
    call->method = engine::HttpMethod::Post;
    call->path = BackendWire::LinkPath;
    call->body = WireJson::Text(BackendWire::LinkBody(BackendWire::CustomKind, customId, forceLink));
    call->readReply = [onSuccess = std::move(onSuccess)](const json&) { return onSuccess; };
    call->onError = std::move(onError);
    Send(std::move(call));
}

void HttpBackendClient::GetCombinedInfo(const CombinedInfoRequest& request, CombinedInfoCallback onSuccess,
                                        ErrorCallback onError) {
    auto call = std::make_shared<Call>();
    // The method stays at its default, Get, and the body stays empty.
    call->path = BackendWire::AccountPath(request);
    call->readReply = [onSuccess = std::move(onSuccess)](const json& reply) {
        // The reply is read here, while the returned function is being built, so a wrong shape
        // throws inside Finish's try block and not when the caller is told.
        return [onSuccess, info = BackendWire::ReadCombinedInfo(reply)] { Invoke(onSuccess, info); };
    };
    call->onError = std::move(onError);
    Send(std::move(call));
}

void HttpBackendClient::GetUserData(const std::string& id, UserDataCallback onSuccess, ErrorCallback onError) {
    auto call = std::make_shared<Call>();
    call->path = BackendWire::DataPath(id);
    call->readReply = [onSuccess = std::move(onSuccess)](const json& reply) {
        return [onSuccess, data = BackendWire::ReadUserData(reply)] { Invoke(onSuccess, data); };
    };
    call->onError = std::move(onError);
    Send(std::move(call));
}

void HttpBackendClient::UpdateUserData(const std::map<std::string, std::string>& data, DoneCallback onSuccess,
                                       ErrorCallback onError) {
    auto call = std::make_shared<Call>();
    call->method = engine::HttpMethod::Post;
    // Before the first sign-in playerId is empty, but such a path is not requested because Send
    // refuses the call for lack of a ticket.
    call->path = BackendWire::DataPath(playerId);
    call->body = WireJson::Text(BackendWire::UpdateBody(data));
    call->readReply = [onSuccess = std::move(onSuccess)](const json&) { return onSuccess; };
    call->onError = std::move(onError);
    Send(std::move(call));
}

// Failures found here are queued for Poll instead of being delivered at once, so a caller's
// onError does not run while its own call is still on the stack.
void HttpBackendClient::Send(std::shared_ptr<Call> call) {
    if (!addressAllowed) {
        failedBeforeSending.emplace_back(std::move(call),
                                         BackendError::Of(BackendErrorCode::ConnectionError,
                                                          "The backend address must be https, or http to loopback"));
        return;
    }
    if (call->needsTicket && ticket.empty()) {
        failedBeforeSending.emplace_back(std::move(call),
                                         BackendError::Of(BackendErrorCode::NotSignedIn, "Sign in first"));
        return;
    }
    engine::HttpRequestDef def{.method = call->method, .url = settings.baseUrl + call->path};
    def.body = call->body;
    def.caFile = settings.caFile;
    // The ticket is added at sending time and not stored in the Call, so a call sent again after a
    // renewal carries the new ticket.
    if (call->needsTicket) def.headers.emplace_back("Authorization", "Bearer " + ticket);
    inFlight.push_back({engine::Http::Send(std::move(def)), std::move(call)});
}

// Works in two phases: first move everything that has ended out of the member lists, then run
// callbacks. Callbacks may start new calls, which append to those lists and would invalidate a
// loop still walking them.
void HttpBackendClient::Poll() {
    std::vector<std::pair<std::shared_ptr<Call>, BackendError>> failed;
    // Calls that fail in Send during this Poll land in the emptied member list and are answered
    // next frame.
    failed.swap(failedBeforeSending);
    std::vector<InFlight> finished;
    const float delta = engine::Time::UnscaledDeltaTime();
    std::erase_if(inFlight, [&](InFlight& entry) {
        entry.waitedSeconds += delta;
        // With a limit of 15 and frames of 0.5 seconds, the thirtieth poll brings the wait to
        // 15.0, which is no longer below the limit, so the call ends there.
        if (!entry.request->IsDone() && entry.waitedSeconds < settings.timeoutSeconds) return false;
        entry.request->Abort();
        finished.push_back(std::move(entry));
        return true;
    });
    for (auto& [call, error] : failed) Deliver(*call, error);
    for (const InFlight& entry : finished) Finish(entry);
}

// Sorts an ended request into time-out, transport failure, backend error or success, and answers
// the caller or holds the call for a new ticket.
void HttpBackendClient::Finish(const InFlight& finished) {
    const engine::HttpRequest& request = *finished.request;
    Call& call = *finished.call;
    // A request that Poll ended for waiting too long arrives here as Aborted.
    if (request.Result() == engine::HttpResult::Aborted)
        return Deliver(call, BackendError::Of(BackendErrorCode::ConnectionError, "The backend did not answer in time"));
    // Neither a success nor an HTTP error status means no usable response came, so there is no
    // body to read and the transport's own error text is passed on.
    if (!request.IsHttpError() && !request.Succeeded())
        return Deliver(call, BackendError::Of(BackendErrorCode::ConnectionError, request.Error()));
    std::function<void()> tellCaller;
    BackendError error;
    // Only reading is inside this try. The caller's function runs later, through Guarded, so its
    // exceptions are not reported as InvalidReply.
    try {
        if (request.Succeeded())
            tellCaller = call.readReply(WireJson::Parse(request.Body()));
        else
            error = BackendWire::ReadError(request.StatusCode(), request.Body());
    } catch (const json::exception&) {
        error = BackendError::Of(BackendErrorCode::InvalidReply, "The backend's answer cannot be read");
    }
    // Both tests are needed: a successful status with an unreadable body has an error code set by
    // the catch above and must go to onError.
    if (request.Succeeded() && error.code == 0) {
        if (tellCaller) Guarded(tellCaller);
        return;
    }
    // A renewal needs a call that used a ticket, has not been repeated yet, and an earlier sign-in
    // to repeat. Otherwise the expiry is reported like other errors.
    if (error.Is(BackendErrorCode::TicketExpired) && call.needsTicket && !call.sentAgain && lastSignIn) {
        call.sentAgain = true;
        // Queued before SignInAgain, which returns at once when a renewal is already running; the
        // call is then picked up by that one.
        waitingForTicket.push_back(finished.call);
        return SignInAgain();
    }
    Deliver(call, error);
}

void HttpBackendClient::Deliver(Call& call, const BackendError& error) {
    if (call.onError) Guarded([&] { call.onError(error); });
}

// A caller's exception is logged and the other answers of the frame still go out.
void HttpBackendClient::Guarded(const std::function<void()>& tellCaller) {
    try {
        tellCaller();
    } catch (const std::exception& failure) {
        engine::Log::Error(std::string("A backend callback failed: ") + failure.what());
    }
}

// If three calls are refused in the same frame, the first starts the sign-in and the other two
// only join waitingForTicket.
void HttpBackendClient::SignInAgain() {
    if (signingInAgain) return;
    signingInAgain = true;
    SignIn(
        *lastSignIn, [this](const LoginResult&) { EndSignInAgain(std::nullopt); },
        [this](const BackendError& error) { EndSignInAgain(error); });
}

// Runs as the renewal's own callback, once SignIn has stored the new ticket. Waiting calls are
// sent again on success, or all receive the sign-in's error on failure.
void HttpBackendClient::EndSignInAgain(const std::optional<BackendError>& failure) {
    signingInAgain = false;
    std::vector<std::shared_ptr<Call>> waiting;
    // The list is taken over before anyone is told, because an onError may make further calls
    // while this loop runs.
    waiting.swap(waitingForTicket);
    for (std::shared_ptr<Call>& call : waiting) {
        if (failure)
            Deliver(*call, *failure);
        else
            Send(std::move(call));
    }
}

}  // namespace platform::backend
