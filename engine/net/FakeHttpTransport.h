#pragma once
// A transport that tests script: a reply per URL, how many polls it takes, failures and
// requests that never finish. Every request sent is kept for inspection.

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "engine/net/HttpTransport.h"

namespace engine {

struct FakeHttpReply {
    long status = 200;
    std::string body;
    std::string networkError;  // not empty: the request fails with this text and no reply
    bool neverAnswers = false;
    int pollsBeforeReply = 0;  // polls that pass with the request pending before it finishes

    static FakeHttpReply Ok(std::string body) { return {.body = std::move(body)}; }
    static FakeHttpReply Status(long status, std::string body = {}) {
        return {.status = status, .body = std::move(body)};
    }
    static FakeHttpReply NetworkFailure(std::string error) { return {.networkError = std::move(error)}; }
    static FakeHttpReply NoAnswer() { return {.neverAnswers = true}; }
    FakeHttpReply After(int polls) && {
        pollsBeforeReply = polls;
        return std::move(*this);
    }
};

class FakeHttpTransport final : public HttpTransport {
public:
    // Makes a fake and installs it as the current runtime's transport.
    static FakeHttpTransport& Install();

    // Every later request to exactly this URL gets the reply; unscripted URLs fail as unreachable.
    void SetReply(const std::string& url, FakeHttpReply reply);

    // Requests in the order they were sent.
    const std::vector<HttpRequestDef>& Sent() const { return sent; }

    void Start(HttpRequestHandle request) override;
    void Poll() override;
    std::size_t ActiveCount() const override { return pending.size(); }

private:
    struct Pending {
        HttpRequestHandle request;
        FakeHttpReply reply;
        int pollsLeft;
    };

    std::map<std::string, FakeHttpReply> replies;
    std::vector<HttpRequestDef> sent;
    std::vector<Pending> pending;
};

}  // namespace engine
