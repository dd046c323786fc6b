/*
 * Feeds command-line argument lists to ProgramOptions::Parse, which answers either the filled-in
 * options or the text of a problem. One test checks a full command line and the defaults, the
 * other a table of refused command lines with a fragment of the message each must give. No server
 * starts and no store opens: only the parsed result is looked at.
 */
#include <gtest/gtest.h>

#include "services/backend/program/ProgramOptions.h"

namespace {

using services::backend::ProgramOptions;

std::variant<ProgramOptions, std::string> Parse(std::vector<std::string> arguments) {
    return ProgramOptions::Parse(arguments);
}

TEST(ProgramOptionsTest, ReadsEveryOption) {
    auto parsed = Parse({"--listen", "0.0.0.0:8443", "--store", "postgresql://u@db/forge", "--tls-cert", "c.pem",
                         "--tls-key", "k.pem", "--forwarded-for", "X-Forwarded-For", "--ticket-lifetime", "60",
                         "--threads", "32", "--log-requests"});
    // The problem text is streamed only when the check fails, which is when the variant holds a
    // string, so this get cannot throw.
    ASSERT_TRUE(std::holds_alternative<ProgramOptions>(parsed)) << std::get<std::string>(parsed);
    const ProgramOptions& options = std::get<ProgramOptions>(parsed);
    EXPECT_EQ(options.host, "0.0.0.0");
    EXPECT_EQ(options.port, 8443);
    EXPECT_EQ(options.store, "postgresql://u@db/forge");
    EXPECT_EQ(options.server.tlsCertificateFile, "c.pem");
    EXPECT_EQ(options.server.tlsKeyFile, "k.pem");
    EXPECT_EQ(options.server.forwardedForHeader, "X-Forwarded-For");
    // The option is given in seconds and kept in milliseconds: 60 becomes 60'000.
    EXPECT_EQ(options.server.model.ticketLifetimeMs, 60'000);
    EXPECT_EQ(options.server.threads, 32u);
    EXPECT_TRUE(options.server.logRequests);

    const ProgramOptions defaults = std::get<ProgramOptions>(Parse({}));
    EXPECT_EQ(defaults.host, "127.0.0.1");
    EXPECT_EQ(defaults.store, "sqlite:forge-backend.sqlite");
    // The brackets of an IPv6 address are taken off the host, and port 0 is accepted.
    EXPECT_EQ(std::get<ProgramOptions>(Parse({"--listen", "[::1]:0"})).host, "::1");
}

TEST(ProgramOptionsTest, RefusesWhatCannotBeServedSafely) {
    // Each case pairs arguments with a fragment of the expected message. A non-loopback address
    // needs a certificate, a certificate needs its key, and 70000 is above 65535, the highest
    // port.
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--listen", "0.0.0.0:8080"}, "needs --tls-cert"},
        {{"--listen", "10.0.0.2:8080", "--tls-cert", "c.pem"}, "go together"},
        {{"--listen", "8080"}, "ADDR:PORT"},
        {{"--listen", "127.0.0.1:70000"}, "port"},
        {{"--store", "mysql://db"}, "--store"},
        {{"--ticket-lifetime", "0"}, "--ticket-lifetime"},
        {{"--threads"}, "needs a value"},
        {{"--verbose"}, "Unknown option"},
    };
    for (const auto& [arguments, problem] : cases) {
        auto parsed = Parse(arguments);
        ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << arguments[0];
        EXPECT_NE(std::get<std::string>(parsed).find(problem), std::string::npos) << std::get<std::string>(parsed);
    }
    // The first refused address passes once the flag says that a proxy stands in front, so the
    // certificate rule has this one way round it.
    EXPECT_TRUE(
        std::holds_alternative<ProgramOptions>(Parse({"--listen", "0.0.0.0:8080", "--plain-http-behind-proxy"})));
}

}  // namespace
