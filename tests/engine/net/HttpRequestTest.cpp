/*
 * Checks how a request's form text is encoded and how a request settles on its result. The tests
 * play the transport themselves by calling Complete, Fail and Abort, then read the outcome back.
 */
#include "engine/net/HttpRequest.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

namespace {

TEST(EncodeFormTest, EscapesEverythingButUnreservedCharacters) {
    EXPECT_EQ(engine::EncodeForm({}), "");
    EXPECT_EQ(engine::EncodeForm({{"a", "1"}, {"b", ""}}), "a=1&b=");
    // A space turns into a plus, so a real plus has to become %2B to stay distinguishable.
    EXPECT_EQ(engine::EncodeForm({{"k y", "x+y/z?#%~"}}), "k+y=x%2By%2Fz%3F%23%25%7E");
    EXPECT_EQ(engine::EncodeForm({{"safe", "AZaz09-_.*"}}), "safe=AZaz09-_.*");
}

TEST(HttpRequestTest, FirstOutcomeWins) {
    engine::HttpRequest request({.url = "https://x.example/"});
    // An empty message is replaced by the default text. The later Complete and Abort must leave
    // the outcome alone.
    request.Fail("");
    request.Complete(200, "late");
    EXPECT_TRUE(request.IsNetworkError());
    EXPECT_EQ(request.Error(), "Network error");
    request.Abort();
    EXPECT_TRUE(request.IsNetworkError());
}

TEST(HttpRequestTest, UnwritableDownloadFileIsAFileErrorThatKeepsTheBody) {
    // A plain file where the folder should be: no user can write below it.
    const auto blocker = std::filesystem::temp_directory_path() / ("forge-blocker-" + std::to_string(::getpid()));
    // The process id in the name keeps test processes running at once apart.
    ASSERT_TRUE(engine::WriteFileAtomically(blocker, std::string_view("not a folder")));
    engine::HttpRequest request({.url = "https://x.example/", .downloadFile = blocker / "f.bin"});
    request.Complete(200, "payload");
    std::filesystem::remove(blocker);
    EXPECT_EQ(request.Result(), engine::HttpResult::FileError);
    EXPECT_EQ(request.Body(), "payload");
    EXPECT_NE(request.Error().find("f.bin"), std::string::npos);
}

}  // namespace
