// Posts with a body of their own and extra headers, through libcurl to a loopback server.

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <thread>

#include "engine/core/Runtime.h"
#include "engine/net/Http.h"
#include "support/engine/net/LoopbackServer.h"

namespace {

TEST(HttpBodyAndHeadersTest, PostSendsTheBodyItsTypeAndTheHeadersInOrder) {
    engine::Runtime runtime;
    testing_support::LoopbackServer server;
    // The handler runs on a server thread while the checks run on the test's thread, so the
    // captured strings are touched only under this lock.
    std::mutex mutex;
    std::string body, type, ticket, trace;
    server.Routes().Post("/json", [&](const httplib::Request& request, httplib::Response& response) {
        std::lock_guard lock(mutex);
        body = request.body;
        type = request.get_header_value("Content-Type");
        ticket = request.get_header_value("Authorization");
        trace = request.get_header_value("X-Trace");
        response.set_content("{}", "application/json");
    });
    ASSERT_TRUE(server.Start());

    // No content type is set on the request, so the application/json checked below is what a Post
    // carries by default.
    engine::HttpRequestDef def{.method = engine::HttpMethod::Post, .url = server.Url("/json")};
    def.body = R"({"a":"b c","n":1})";
    def.headers = {{"Authorization", "Bearer abc"}, {"X-Trace", "1"}};
    auto request = engine::Http::Send(def);
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The transfer moves on only through Poll, so waiting means polling. The deadline turns a lost
    // reply into a failed assertion instead of a hang, and the sleep keeps the loop from spinning.
    while (!request->IsDone() && std::chrono::steady_clock::now() < giveUp) {
        engine::Http::Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The handler fills the strings before its response goes out, so a finished request means they
    // are ready to read.
    ASSERT_TRUE(request->Succeeded()) << request->Error();
    std::lock_guard lock(mutex);
    EXPECT_EQ(body, def.body);
    EXPECT_EQ(type, "application/json");
    EXPECT_EQ(ticket, "Bearer abc");
    EXPECT_EQ(trace, "1");
}

}  // namespace
