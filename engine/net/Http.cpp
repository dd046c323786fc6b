/*
 * Turns the static Http calls into requests handed to the transport kept in the current runtime's
 * state. Get, PostForm and Download only fill in a definition, and Send does the rest.
 */
#include "engine/net/Http.h"

#include "engine/core/Runtime.h"
#include "engine/net/CurlTransport.h"

namespace engine {

namespace {

struct HttpState {
    std::unique_ptr<HttpTransport> transport;
};

}  // namespace

HttpRequestHandle Http::Get(std::string url) { return Send({.method = HttpMethod::Get, .url = std::move(url)}); }

HttpRequestHandle Http::PostForm(std::string url, HttpFormFields fields) {
    return Send({.method = HttpMethod::PostForm, .url = std::move(url), .form = std::move(fields)});
}

HttpRequestHandle Http::Download(std::string url, std::filesystem::path file) {
    return Send({.method = HttpMethod::Get, .url = std::move(url), .downloadFile = std::move(file)});
}

HttpRequestHandle Http::Send(HttpRequestDef def) {
    auto request = std::make_shared<HttpRequest>(std::move(def));
    // Start may fail the request straight away, so the returned handle can already be done. It is
    // shared: the transport fills in the outcome that the caller reads.
    Transport().Start(request);
    return request;
}

void Http::Poll() {
    auto* state = Runtime::Current().FindState<HttpState>();
    if (state && state->transport) state->transport->Poll();
}

std::size_t Http::InFlight() {
    auto* state = Runtime::Current().FindState<HttpState>();
    return state && state->transport ? state->transport->ActiveCount() : 0;
}

HttpTransport& Http::Transport() {
    auto& state = Runtime::Current().State<HttpState>();
    if (!state.transport) state.transport = std::make_unique<CurlTransport>();
    return *state.transport;
}

void Http::SetTransport(std::unique_ptr<HttpTransport> transport) {
    // The previous transport is destroyed here, along with its transfers. After a null transport,
    // the next call to Transport makes a libcurl one.
    Runtime::Current().State<HttpState>().transport = std::move(transport);
}

}  // namespace engine
