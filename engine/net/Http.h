#pragma once
// The engine's HTTP service. Requests start at once and finish during a later `Poll()`, which
// the frame loop calls once a frame on the main thread. Callers count their own time-outs in
// frames; the transport only has a long safety limit of its own.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/net/HttpRequest.h"
#include "engine/net/HttpTransport.h"

namespace engine {

class Http {
public:
    static HttpRequestHandle Get(std::string url);
    static HttpRequestHandle PostForm(std::string url, HttpFormFields fields);
    // The body stays readable in memory; with a file, a successful body is also written there
    // atomically.
    static HttpRequestHandle Download(std::string url, std::filesystem::path file = {});
    static HttpRequestHandle Send(HttpRequestDef def);

    // Cheap when nothing is in flight.
    static void Poll();
    // Requests started and not yet finished; makes no transport.
    static std::size_t InFlight();

    // The current runtime's transport; a libcurl one is made on first use.
    static HttpTransport& Transport();
    static void SetTransport(std::unique_ptr<HttpTransport> transport);
};

}  // namespace engine
