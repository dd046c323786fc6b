// The libcurl transport against a real server on the loopback interface.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <thread>

#include "engine/core/Runtime.h"
#include "engine/io/Files.h"
#include "engine/net/CurlTransport.h"
#include "engine/net/Http.h"
#include "support/engine/net/LoopbackServer.h"

namespace {

using namespace std::chrono_literals;

// Polls as the frame loop would, with a short pause standing in for a frame.
bool PollUntilDone(const engine::HttpRequest& request, std::chrono::milliseconds patience = 10s) {
    // The steady clock is unaffected by changes to the system time. Running out of patience is no
    // error here: the function returns false, and callers assert on the result.
    const auto giveUp = std::chrono::steady_clock::now() + patience;
    while (!request.IsDone() && std::chrono::steady_clock::now() < giveUp) {
        engine::Http::Poll();
        std::this_thread::sleep_for(1ms);
    }
    return request.IsDone();
}

// Runs a fixed number of polls without looking at any request, for tests that need to see that
// nothing happens.
void PollFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        engine::Http::Poll();
        std::this_thread::sleep_for(2ms);
    }
}

// Each test gets its own runtime, with the default transport, and its own server. The received
// fields are written by the form handler on a server thread and read by the test, both under the
// mutex.
class HttpLoopbackTest : public ::testing::Test {
protected:
    // Routes are registered before Start, so no request can come in ahead of its handler. A failed
    // assertion here makes GoogleTest skip the test body.
    void SetUp() override {
        server.Routes().Get("/hello", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("hello there", "text/plain");
        });
        server.Routes().Post("/form", [this](const httplib::Request& request, httplib::Response& response) {
            std::lock_guard lock(received);
            receivedBody = request.body;
            receivedContentType = request.get_header_value("Content-Type");
            // These are the decoded fields; the raw body is kept as well, so both the encoding and
            // its meaning can be checked.
            for (const auto& [name, value] : request.params) receivedFields.emplace_back(name, value);
            response.set_content("thanks", "text/plain");
        });
        server.NeverAnswer("/silent");
        ASSERT_TRUE(server.Start());
    }

    engine::Runtime runtime;
    testing_support::LoopbackServer server;
    std::mutex received;
    std::string receivedBody;
    std::string receivedContentType;
    engine::HttpFormFields receivedFields;
};

TEST_F(HttpLoopbackTest, GetDeliversTheReplyAfterPolling) {
    auto request = engine::Http::Get(server.Url("/hello"));
    // Sending only queues the work; without a Poll the request cannot finish, however quick the
    // server is.
    EXPECT_FALSE(request->IsDone());
    ASSERT_TRUE(PollUntilDone(*request));
    EXPECT_EQ(request->Result(), engine::HttpResult::Success);
    EXPECT_EQ(request->StatusCode(), 200);
    EXPECT_EQ(request->Body(), "hello there");
    EXPECT_EQ(request->Error(), "");
    EXPECT_EQ(engine::Http::Transport().ActiveCount(), 0u);
}

TEST_F(HttpLoopbackTest, MissingPageIsAnHttpErrorWithItsStatus) {
    auto request = engine::Http::Get(server.Url("/nowhere"));
    ASSERT_TRUE(PollUntilDone(*request));
    // The server did answer, so this counts as an HTTP error and not as a network error, and the
    // status is kept.
    EXPECT_TRUE(request->IsHttpError());
    EXPECT_FALSE(request->IsNetworkError());
    EXPECT_EQ(request->StatusCode(), 404);
    EXPECT_EQ(request->Error(), "HTTP 404");
}

TEST_F(HttpLoopbackTest, RefusedConnectionIsANetworkError) {
    const int port = testing_support::ClosedLoopbackPort();
    ASSERT_GT(port, 0);
    auto request = engine::Http::Get("http://127.0.0.1:" + std::to_string(port) + "/");
    ASSERT_TRUE(PollUntilDone(*request));
    EXPECT_TRUE(request->IsNetworkError());
    EXPECT_EQ(request->StatusCode(), 0);
    // The wording comes from the network layer and may vary, so the test asks only for some text.
    EXPECT_FALSE(request->Error().empty());
}

TEST_F(HttpLoopbackTest, UnansweredRequestStaysPendingUntilTheCallerAbortsIt) {
    auto request = engine::Http::Get(server.Url("/silent"));
    // Thirty polls with 2 ms pauses give at least 60 ms in which a wrong early finish would show.
    PollFrames(30);
    EXPECT_FALSE(request->IsDone());
    EXPECT_EQ(engine::Http::Transport().ActiveCount(), 1u);

    request->Abort();
    // The result changes inside Abort itself, before the next poll; the polls after it let the
    // transport release the transfer, and must not alter the result.
    EXPECT_EQ(request->Result(), engine::HttpResult::Aborted);
    PollFrames(2);
    EXPECT_EQ(request->Result(), engine::HttpResult::Aborted);
    EXPECT_EQ(engine::Http::Transport().ActiveCount(), 0u);
}

TEST_F(HttpLoopbackTest, SafetyLimitEndsAnUnansweredRequest) {
    // The transport is replaced before the request is sent. Its 300 ms limit is far below the 10 s
    // patience of PollUntilDone, so it is the limit that ends the request.
    engine::Http::SetTransport(std::make_unique<engine::CurlTransport>(300ms));
    auto request = engine::Http::Get(server.Url("/silent"));
    ASSERT_TRUE(PollUntilDone(*request));
    EXPECT_TRUE(request->IsNetworkError());
}

TEST_F(HttpLoopbackTest, FormPostArrivesUrlEncodedWithFieldsInOrder) {
    const engine::HttpFormFields fields{
        {"entry.2", "a b&c=d"}, {"entry.1", "5"}, {"comment", "Grand jeu! ü"}, {"empty", ""}};
    auto request = engine::Http::PostForm(server.Url("/form"), fields);
    ASSERT_TRUE(PollUntilDone(*request));
    EXPECT_TRUE(request->Succeeded());
    EXPECT_EQ(request->Body(), "thanks");

    std::lock_guard lock(received);
    EXPECT_EQ(receivedContentType, "application/x-www-form-urlencoded");
    // A space becomes +, & becomes %26, = becomes %3D, and ü becomes its two UTF-8 bytes, C3 BC.
    // An empty value keeps its name and equals sign, and entry.2 stays ahead of entry.1 as given.
    EXPECT_EQ(receivedBody, "entry.2=a+b%26c%3Dd&entry.1=5&comment=Grand+jeu%21+%C3%BC&empty=");
    EXPECT_EQ(receivedBody, engine::EncodeForm(fields));
    // The server library groups parameters by name and loses the sending order, so both lists are
    // sorted first; the raw body above has already proved the order.
    std::sort(receivedFields.begin(), receivedFields.end());
    auto expected = fields;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(receivedFields, expected);
}

TEST_F(HttpLoopbackTest, DownloadToFileWritesTheBodyOnlyOnSuccess) {
    // The process id keeps test runs that overlap apart, and the removal below clears what an
    // earlier run with the same id may have left.
    const auto folder = std::filesystem::temp_directory_path() / ("forge-download-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    // The got folder does not exist yet, so the download has to create it.
    auto good = engine::Http::Download(server.Url("/hello"), folder / "got" / "hello.txt");
    auto missing = engine::Http::Download(server.Url("/nowhere"), folder / "missing.txt");
    ASSERT_TRUE(PollUntilDone(*good));
    // Both transfers were started together and Poll is not tied to one request, so this one may
    // already be done.
    ASSERT_TRUE(PollUntilDone(*missing));

    EXPECT_TRUE(good->Succeeded());
    EXPECT_EQ(engine::ReadFileText(folder / "got" / "hello.txt"), "hello there");
    EXPECT_TRUE(missing->IsHttpError());
    // A 404 page has a body too, but it must not end up on disk as if it were the requested file.
    EXPECT_FALSE(std::filesystem::exists(folder / "missing.txt"));
    std::filesystem::remove_all(folder);
}

}  // namespace
