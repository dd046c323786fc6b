#pragma once
// What carries HTTP requests: libcurl in the program, a scripted fake in tests.

#include "engine/net/HttpRequest.h"

namespace engine {

class HttpTransport {
public:
    virtual ~HttpTransport() = default;
    // Takes the request into flight; its outcome arrives in some later Poll.
    virtual void Start(HttpRequestHandle request) = 0;
    // Advances every transfer without blocking; called once a frame on the main thread.
    virtual void Poll() = 0;
    virtual std::size_t ActiveCount() const = 0;
};

}  // namespace engine
