/*
 * Answers requests from a table of scripted replies, without a network. Start records the request
 * and queues it with its own copy of the reply; Poll counts down and delivers.
 */
#include "engine/net/FakeHttpTransport.h"

#include <memory>

#include "engine/net/Http.h"

namespace engine {

namespace {

void Deliver(HttpRequest& request, const FakeHttpReply& reply) {
    if (!reply.networkError.empty())
        request.Fail(reply.networkError);
    else
        request.Complete(reply.status, reply.body);
}

}  // namespace

FakeHttpTransport& FakeHttpTransport::Install() {
    auto fake = std::make_unique<FakeHttpTransport>();
    // Taken before the move, and valid only while this transport stays installed.
    FakeHttpTransport& installed = *fake;
    Http::SetTransport(std::move(fake));
    return installed;
}

void FakeHttpTransport::SetReply(const std::string& url, FakeHttpReply reply) { replies[url] = std::move(reply); }

void FakeHttpTransport::Start(HttpRequestHandle request) {
    sent.push_back(request->Def());
    auto scripted = replies.find(request->Def().url);
    // Copied, so a later SetReply does not alter requests already pending.
    FakeHttpReply reply = scripted != replies.end()
                              ? scripted->second
                              : FakeHttpReply::NetworkFailure("Could not resolve host: " + request->Def().url);
    const int polls = reply.pollsBeforeReply;
    pending.push_back({std::move(request), std::move(reply), polls});
}

void FakeHttpTransport::Poll() {
    std::erase_if(pending, [](Pending& entry) {
        // Tested first, so even a request that never answers leaves the queue once aborted.
        if (entry.request->IsDone()) return true;
        if (entry.reply.neverAnswers) return false;
        // With pollsBeforeReply at 2, two polls pass and the third delivers; with 0 the first one
        // does.
        if (entry.pollsLeft-- > 0) return false;
        Deliver(*entry.request, entry.reply);
        return true;
    });
}

}  // namespace engine
