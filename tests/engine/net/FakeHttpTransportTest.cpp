/*
 * Checks the scripted HTTP transport that lets other tests run requests without a network. A test
 * sets a reply for a URL, sends through engine::Http, and calls Poll to move time on, so delays
 * are counted in polls and not in seconds. The transport belongs to the current Runtime, which
 * must therefore exist before Install is called.
 */
#include "engine/net/FakeHttpTransport.h"

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/net/Http.h"

namespace {

class FakeHttpTransportTest : public ::testing::Test {
protected:
    engine::Runtime runtime;
    // Members are initialised in declaration order, so the runtime above is in place before this
    // line installs the fake into it. Swapping the two would break that.
    engine::FakeHttpTransport& fake = engine::FakeHttpTransport::Install();
};

TEST_F(FakeHttpTransportTest, ReplyArrivesAfterTheScriptedNumberOfPolls) {
    // After(2) means two polls go by unanswered and the third delivers the reply.
    fake.SetReply("https://time.example/api/ip/", engine::FakeHttpReply::Ok("{\"unixtime\":1}").After(2));
    auto request = engine::Http::Get("https://time.example/api/ip/");
    EXPECT_FALSE(request->IsDone());
    engine::Http::Poll();
    engine::Http::Poll();
    EXPECT_FALSE(request->IsDone());
    engine::Http::Poll();
    ASSERT_TRUE(request->Succeeded());
    EXPECT_EQ(request->Body(), "{\"unixtime\":1}");
    EXPECT_EQ(fake.ActiveCount(), 0u);
}

TEST_F(FakeHttpTransportTest, ScriptedOutcomesReachTheRequest) {
    struct Case {
        const char* name;
        // Replies without After arrive on the first poll, which is why the loop polls once per
        // case.
        engine::FakeHttpReply reply;
        engine::HttpResult result;
        long status;
        const char* error;
    };
    const Case cases[] = {
        {"ok", engine::FakeHttpReply::Ok("body"), engine::HttpResult::Success, 200, ""},
        {"no content", engine::FakeHttpReply::Status(204), engine::HttpResult::Success, 204, ""},
        {"server error", engine::FakeHttpReply::Status(500, "oops"), engine::HttpResult::HttpError, 500, "HTTP 500"},
        {"offline", engine::FakeHttpReply::NetworkFailure("Could not connect"), engine::HttpResult::NetworkError, 0,
         "Could not connect"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The name becomes part of the URL, so each case has its own script entry. The space in
        // some names does not matter, as nothing here goes over a network.
        const std::string url = std::string("https://fake.example/") + c.name;
        fake.SetReply(url, c.reply);
        auto request = engine::Http::Get(url);
        engine::Http::Poll();
        EXPECT_EQ(request->Result(), c.result);
        EXPECT_EQ(request->StatusCode(), c.status);
        EXPECT_EQ(request->Error(), c.error);
    }
}

TEST_F(FakeHttpTransportTest, UnscriptedUrlFailsAsUnreachable) {
    auto request = engine::Http::Get("https://nobody.example/");
    engine::Http::Poll();
    // A URL with no script gives a network error, so a mistyped address shows up as a failure and
    // does not hang.
    EXPECT_TRUE(request->IsNetworkError());
}

TEST_F(FakeHttpTransportTest, RequestThatNeverAnswersEndsOnlyByAbort) {
    fake.SetReply("https://slow.example/", engine::FakeHttpReply::NoAnswer());
    auto request = engine::Http::Get("https://slow.example/");
    for (int frame = 0; frame < 100; ++frame) engine::Http::Poll();
    EXPECT_FALSE(request->IsDone());
    request->Abort();
    // The poll after the abort gives the transport its turn to drop the request before the active
    // count is read.
    engine::Http::Poll();
    EXPECT_EQ(request->Result(), engine::HttpResult::Aborted);
    EXPECT_EQ(fake.ActiveCount(), 0u);
}

TEST_F(FakeHttpTransportTest, ReplyThatArrivesAfterAnAbortIsIgnored) {
    // The reply would be due on the second poll, so both polls below are needed to show that it
    // does not overwrite the aborted result.
    fake.SetReply("https://late.example/", engine::FakeHttpReply::Ok("late").After(1));
    auto request = engine::Http::Get("https://late.example/");
    request->Abort();
    engine::Http::Poll();
    engine::Http::Poll();
    EXPECT_EQ(request->Result(), engine::HttpResult::Aborted);
    EXPECT_EQ(request->Body(), "");
}

TEST_F(FakeHttpTransportTest, KeepsEverySentRequestWithItsFormFields) {
    fake.SetReply("https://forms.example/post", engine::FakeHttpReply::Ok(""));
    engine::Http::PostForm("https://forms.example/post", {{"uuid", "abc"}, {"rating", "5"}});
    engine::Http::Get("https://forms.example/get");
    // No poll has run, so requests are recorded when they are sent, in sending order, whether or
    // not a reply was scripted.
    ASSERT_EQ(fake.Sent().size(), 2u);
    EXPECT_EQ(fake.Sent()[0].method, engine::HttpMethod::PostForm);
    EXPECT_EQ(fake.Sent()[0].form, (engine::HttpFormFields{{"uuid", "abc"}, {"rating", "5"}}));
    EXPECT_EQ(fake.Sent()[1].url, "https://forms.example/get");
}

TEST(HttpRuntimeTest, EachRuntimeHasItsOwnTransport) {
    engine::Runtime first;
    auto& firstFake = engine::FakeHttpTransport::Install();
    {
        // The newest runtime is the current one, so the Install and Get below act on it and leave
        // the outer one untouched.
        engine::Runtime second;
        auto& secondFake = engine::FakeHttpTransport::Install();
        engine::Http::Get("https://second.example/");
        EXPECT_EQ(secondFake.Sent().size(), 1u);
    }
    // Read after the inner runtime is gone: the first fake is still alive and saw nothing of the
    // other's traffic.
    EXPECT_TRUE(firstFake.Sent().empty());
}

}  // namespace
