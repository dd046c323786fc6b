// The calls anyone may make: save codes, feedback and world time, each limited per caller.

#include <gtest/gtest.h>

#include "engine/time/DateTime.h"
#include "framework/serialization/Serializer.h"
#include "services/backend/server/WorldTimeReply.h"
#include "support/JsonText.h"
#include "support/services/backend/RunningBackend.h"

namespace {

using nlohmann::json;
using testing_support::RunningBackend;

// Stores several records and checks that a lookup returns the one asked for and nothing of the
// others.
TEST(PublicRoutesTest, SaveCodeGetterAnswersOnlyTheAskedRecord) {
    RunningBackend backend;
    ASSERT_EQ(backend.PostForm("/forms/save-code", {{"code", "0A0B0C0D"}, {"save", "0a0b"}}).status, 200);
    ASSERT_EQ(backend.PostForm("/forms/save-code", {{"code", "11112222"}, {"save", "ffee"}}).status, 200);
    // Refused for its code, not for its empty save: the next line stores an empty save under a
    // code made of hexadecimal digits.
    EXPECT_EQ(backend.PostForm("/forms/save-code", {{"code", "EMPTY000"}, {"save", ""}}).status, 400);
    ASSERT_EQ(backend.PostForm("/forms/save-code", {{"code", "EEEE0000"}, {"save", ""}}).status, 200);

    // Codes match without regard to case, and the reply gives the code in upper case, then a hash,
    // the save and a semicolon.
    const auto found = backend.Get("/forms/save-code?code=0a0b0c0d");
    EXPECT_EQ(found.status, 200);
    EXPECT_EQ(found.body, "0A0B0C0D#0a0b;");
    EXPECT_EQ(backend.Get("/forms/save-code?code=EEEE0000").body, "EEEE0000#;");
    // An unknown code is not an error: the reply is 200 with an empty body. A stored empty save
    // differs from it, because it still answers its code and the two separators.
    const auto unknown = backend.Get("/forms/save-code?code=99999999");
    EXPECT_EQ(unknown.status, 200);
    EXPECT_EQ(unknown.body, "");
    const auto taken = backend.PostForm("/forms/save-code", {{"code", "0a0b0c0d"}, {"save", "00"}});
    EXPECT_EQ(taken.status, 409);
    EXPECT_EQ(taken.Json()["error"]["name"], "SaveCodeTaken");
}

TEST(PublicRoutesTest, FeedbackFormIsStored) {
    RunningBackend backend;
    const auto sent =
        backend.PostForm("/forms/feedback", {{"deviceId", "0123abcd"}, {"rating", "5"}, {"comment", "Grand jeu!"}});
    EXPECT_EQ(sent.status, 200) << sent.body;
    // "N/A" is accepted as a rating and the comment may be empty, but the number 0 is refused
    // below.
    EXPECT_EQ(
        backend.PostForm("/forms/feedback", {{"deviceId", "0123abcd"}, {"rating", "N/A"}, {"comment", ""}}).status,
        200);
    EXPECT_EQ(backend.PostForm("/forms/feedback", {{"deviceId", "0123abcd"}, {"rating", "0"}, {"comment", ""}}).status,
              400);
}

TEST(PublicRoutesTest, WorldTimeNamesTheLoopbackCallerPlainly) {
    RunningBackend backend;
    // A quarter of a second tells the two times apart: unixtime drops the fraction, while the text
    // keeps it as .25 without a trailing zero.
    backend.Advance(250);
    const json reply = backend.Get("/api/ip/").Json();
    EXPECT_EQ(reply["unixtime"], 1'700'000'000);
    EXPECT_EQ(reply["utc_datetime"], "2023-11-14T22:13:20.25+00:00");
    EXPECT_EQ(reply["query"], "127.0.0.1");
    EXPECT_EQ(reply["country"], "Local");
    EXPECT_EQ(reply["status"], "success");
    // These members must be present as text, whatever they hold; the coordinates below must be
    // numbers.
    for (const char* member : {"countryCode", "region", "regionName", "city", "zip", "timezone", "isp", "org"})
        EXPECT_TRUE(reply[member].is_string()) << member;
    EXPECT_TRUE(reply["lat"].is_number() && reply["lon"].is_number());

    // The game's own date reader takes the text, offset and all.
    const auto read = Vorn::Serialization::Serializer::Deserialize<engine::DateTime>(
        testing_support::JsonText(reply["utc_datetime"]));
    ASSERT_TRUE(read) << read.Error();
    EXPECT_EQ(read.Value(), engine::DateTime(2023, 11, 14, 22, 13, 20, 250));
}

TEST(PublicRoutesTest, OtherCallersGetTheirAddressAndNoLocation) {
    // Calls the builder directly, since a request made by the test would come from the loopback
    // address. One millisecond before the epoch is rounded down to second -1, not towards zero,
    // and so agrees with the .999 in the text.
    const json reply = services::backend::WorldTimeReply::Build(-1, "203.0.113.7");
    EXPECT_EQ(reply["query"], "203.0.113.7");
    EXPECT_EQ(reply["country"], "");
    EXPECT_EQ(reply["unixtime"], -1);
    EXPECT_EQ(reply["utc_datetime"], "1969-12-31T23:59:59.999+00:00");
}

// All public routes draw on one bucket for each caller. With a burst of 2, the time call and the
// save code call empty it, and the feedback call gets 429 although it is the first of its kind.
TEST(PublicRoutesTest, PublicCallsAreLimitedPerCallerAndRefill) {
    RunningBackend backend(testing_support::StoreKind::Sqlite, [](services::backend::ServerOptions& options) {
        options.publicCalls = {.burst = 2, .perSecond = 1};
        // With this header named, the caller is taken from it when it is present. The other
        // requests here do not send it and count under their own address.
        options.forwardedForHeader = "X-Forwarded-For";
    });
    EXPECT_EQ(backend.Get("/api/ip/").status, 200);
    EXPECT_EQ(backend.Get("/forms/save-code?code=00000000").status, 200);
    const auto limited = backend.PostForm("/forms/feedback", {{"deviceId", "d"}, {"rating", "1"}, {"comment", ""}});
    EXPECT_EQ(limited.status, 429);
    EXPECT_EQ(limited.ErrorCode(), 1007);
    // Sign-in and the account calls are not public calls.
    EXPECT_NO_THROW(backend.SignInNew("device-1"));

    httplib::Client other(backend.BaseUrl());
    // The last address in the list counts as the caller, and the one before it is ignored. That
    // caller has a full bucket, so it is answered while the first one is still limited.
    const auto forwarded = other.Get("/api/ip/", {{"X-Forwarded-For", "198.51.100.1, 203.0.113.9"}});
    ASSERT_TRUE(forwarded);
    EXPECT_EQ(forwarded->status, 200);
    EXPECT_EQ(testing_support::ParseJson(forwarded->body)["query"], "203.0.113.9");

    // The backend's clock moves only here, by one second, which earns one call at one per second:
    // the next succeeds and the one after is refused.
    backend.Advance(1000);
    EXPECT_EQ(backend.Get("/api/ip/").status, 200);
    EXPECT_EQ(backend.Get("/api/ip/").status, 429);
}

}  // namespace
