// The HTTP client against a real backend server on loopback, frames stepped as the player does.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/Log.h"
#include "engine/net/Http.h"
#include "platform/backend/HttpBackendClient.h"
#include "support/EngineTest.h"
#include "support/engine/net/LoopbackServer.h"
#include "support/services/backend/RunningBackend.h"
#include "support/services/backend/TestCertificate.h"

namespace {

using namespace platform::backend;
using testing_support::RunningBackend;

// What one call answered.
template <class T>
struct Outcome {
    // Both stay empty until the call is answered; a success fills the first and a failure the
    // second.
    std::optional<T> value;
    std::optional<BackendError> error;
    bool Done() const { return value || error; }
    // The callbacks hold a pointer to this object, so an Outcome must stay in place, neither moved
    // nor destroyed, until its call has been answered.
    std::function<void(const T&)> Success() {
        return [this](const T& v) { value = v; };
    }
    BackendClient::ErrorCallback Failure() {
        return [this](const BackendError& e) { error = e; };
    }
};

// Stands in as the value for calls that succeed without a result, so that Outcome and StepUntil
// serve them too.
struct Nothing {};
using Done = Outcome<Nothing>;
BackendClient::DoneCallback Success(Done& done) {
    return [&done] { done.value = Nothing{}; };
}

// Each test gets its own running server and talks to it through one client at a time. The server
// is declared before the client, so the client is destroyed first, while the server still exists.
class HttpBackendClientTest : public testing_support::EngineTest {
protected:
    // An empty base address means the fixture's own backend. Each call replaces the previous
    // client, so a reference returned earlier must not be used after the next call.
    HttpBackendClient& Client(HttpBackendClientSettings settings = {}) {
        if (settings.baseUrl.empty()) settings.baseUrl = backend.BaseUrl();
        client = std::make_unique<HttpBackendClient>(settings);
        return *client;
    }
    // Steps frames, with a short real pause for the network, until the outcome arrives.
    template <class T>
    void StepUntil(const Outcome<T>& outcome) {
        // The limit is real time, not frame time, so a lost answer ends the wait after 20 seconds
        // instead of hanging the test.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!outcome.Done() && std::chrono::steady_clock::now() < giveUp) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // A failed ASSERT returns from this helper only; the calling test goes on with its next
        // line.
        ASSERT_TRUE(outcome.Done()) << "no answer";
    }
    // Counts successful sign-ins as the server saw them. The whole log line must match, so a
    // sign-in refused with another status is not counted.
    std::size_t SignIns() const {
        std::size_t count = 0;
        for (const auto& line : backend.LogLines()) count += line == "POST /v1/sign-in 200";
        return count;
    }

    // Request logging has to be on, because SignIns reads the server's log lines.
    RunningBackend backend{testing_support::StoreKind::Sqlite,
                           [](services::backend::ServerOptions& options) { options.logRequests = true; }};
    std::unique_ptr<HttpBackendClient> client;
};

TEST_F(HttpBackendClientTest, SignsInLinksAndKeepsDataOfItsAccount) {
    HttpBackendClient& http = Client();
    Outcome<LoginResult> missing;
    // Creation is off and the server is new, so the id is unknown and the answer is 1001.
    http.LoginWithAndroidDeviceId("device-1", "Pixel", false, missing.Success(), missing.Failure());
    EXPECT_FALSE(missing.Done()) << "answers come in a later frame";
    StepUntil(missing);
    ASSERT_TRUE(missing.error);
    EXPECT_EQ(missing.error->code, 1001);
    EXPECT_EQ(missing.error->ToString(), "1001 AccountNotFound: No account has this id");

    Outcome<LoginResult> created;
    http.LoginWithAndroidDeviceId("device-1", "Pixel", true, created.Success(), created.Failure());
    StepUntil(created);
    // The streamed text is evaluated only when the check fails, so a success never touches the
    // empty error.
    ASSERT_TRUE(created.value) << created.error->ToString();
    EXPECT_TRUE(created.value->newlyCreated);
    EXPECT_EQ(http.PlayerId(), created.value->playerId);

    Done linked;
    http.LinkCustomId("custom-1", false, Success(linked), linked.Failure());
    StepUntil(linked);
    EXPECT_TRUE(linked.value);
    Done updated;
    http.UpdateUserData({{"SaveState", "{\"saveStateEntries\":{}}"}}, Success(updated), updated.Failure());
    StepUntil(updated);
    EXPECT_TRUE(updated.value);

    Outcome<CombinedInfo> info;
    http.GetCombinedInfo({.accountInfo = true, .userData = true}, info.Success(), info.Failure());
    StepUntil(info);
    ASSERT_TRUE(info.value);
    // Both ids belong to one account: the device id from the sign-in and the custom id linked
    // afterwards.
    EXPECT_EQ(info.value->accountInfo, (AccountInfo{created.value->playerId, "device-1", "custom-1"}));
    EXPECT_EQ(info.value->userData.at("SaveState").value, "{\"saveStateEntries\":{}}");
    // The first write of a key gives version 1.
    EXPECT_EQ(info.value->userData.at("SaveState").version, 1);

    Outcome<UserData> data;
    http.GetUserData(created.value->playerId, data.Success(), data.Failure());
    StepUntil(data);
    ASSERT_TRUE(data.value);
    // The combined request and the plain one must give the same entries, versions included.
    EXPECT_EQ(*data.value, info.value->userData);
}

TEST_F(HttpBackendClientTest, RefusalsArriveWithTheBackendsCodes) {
    backend.SignInNew("device-other");
    // Gives the id an owner before the client appears, so that linking it below meets another
    // account and reading that player's data is reading a stranger's.
    const auto [otherTicket, otherPlayer] = backend.SignInNew("device-taken");
    HttpBackendClient& http = Client();
    Done early;
    // Sent before any sign-in, so the client has no player to act for.
    http.UpdateUserData({{"k", "v"}}, Success(early), early.Failure());
    StepUntil(early);
    EXPECT_EQ(early.error->code, static_cast<int>(BackendErrorCode::NotSignedIn));

    Outcome<LoginResult> signedIn;
    http.LoginWithCustomId("custom-1", true, signedIn.Success(), signedIn.Failure());
    StepUntil(signedIn);
    Done taken;
    // The flag is false, so the link is not taken away from its present owner.
    http.LinkAndroidDeviceId("device-taken", false, Success(taken), taken.Failure());
    StepUntil(taken);
    ASSERT_TRUE(taken.error);
    EXPECT_EQ(taken.error->code, 1012);
    EXPECT_EQ(taken.error->name, "DeviceIdLinkedElsewhere");

    Outcome<UserData> foreign;
    http.GetUserData(otherPlayer, foreign.Success(), foreign.Failure());
    StepUntil(foreign);
    EXPECT_EQ(foreign.error->code, 1004);
}

TEST_F(HttpBackendClientTest, AnExpiredTicketIsRenewedByItselfAndTheCallGoesThrough) {
    HttpBackendClient& http = Client();
    Outcome<LoginResult> signedIn;
    http.LoginWithAndroidDeviceId("device-1", "Pixel", true, signedIn.Success(), signedIn.Failure());
    StepUntil(signedIn);
    ASSERT_EQ(SignIns(), 1u);

    // Moves the backend's clock on by a day, after which the ticket from the first sign-in is no
    // longer accepted. No real time passes.
    backend.Advance(services::backend::ModelSettings::DayMs);
    // Both calls are made before a frame is stepped, so both are under way when the ticket has to
    // be renewed.
    Done first, second;
    http.UpdateUserData({{"a", "1"}}, Success(first), first.Failure());
    http.UpdateUserData({{"b", "2"}}, Success(second), second.Failure());
    StepUntil(first);
    StepUntil(second);
    EXPECT_TRUE(first.value && second.value);
    // One sign-in from the start plus one renewal makes 2; a renewal for each call would make 3.
    EXPECT_EQ(SignIns(), 2u) << "both calls waited for one sign-in";
    EXPECT_EQ(http.PlayerId(), signedIn.value->playerId);
    // The entries a and b both arrived, under the same player as before the renewal.
    EXPECT_EQ(backend.Model().GetUserData(http.PlayerId(), http.PlayerId()).Value().size(), 2u);
}

TEST_F(HttpBackendClientTest, NoAnswerIsAConnectionErrorAndTheTimeOutCountsFrames) {
    testing_support::LoopbackServer silent;
    // The server takes the connection but leaves this path without an answer, so only the client's
    // own time limit can end the call.
    silent.NeverAnswer("/v1/sign-in");
    ASSERT_TRUE(silent.Start());
    HttpBackendClient& http = Client({.baseUrl = silent.Url(""), .timeoutSeconds = 0.5f});
    Outcome<LoginResult> login;
    http.LoginWithCustomId("c", true, login.Success(), login.Failure());
    // Four frames of 0.1 s add up to 0.4 s, still under the limit of 0.5 s. The 0.2 s frame below
    // brings the sum to 0.6 s and ends the call, however little real time has passed.
    for (int frame = 0; frame < 4 && !login.Done(); ++frame) Step(0.1f);
    EXPECT_FALSE(login.Done());
    Step(0.2f);
    ASSERT_TRUE(login.error);
    EXPECT_EQ(login.error->code, static_cast<int>(BackendErrorCode::ConnectionError));

    // Replaces the client, so http above is no longer valid from here on. Nothing listens on this
    // port, so the connection is refused at once rather than timing out.
    HttpBackendClient& closed =
        Client({.baseUrl = "http://127.0.0.1:" + std::to_string(testing_support::ClosedLoopbackPort())});
    Outcome<LoginResult> refused;
    closed.LoginWithCustomId("c", true, refused.Success(), refused.Failure());
    StepUntil(refused);
    EXPECT_EQ(refused.error->code, static_cast<int>(BackendErrorCode::ConnectionError));
}

TEST_F(HttpBackendClientTest, PlainHttpAwayFromLoopbackIsNeverSent) {
    engine::Log::SetCapture(true);
    HttpBackendClient& http = Client({.baseUrl = "http://backend.example.com"});
    Outcome<LoginResult> login;
    http.LoginWithCustomId("c", true, login.Success(), login.Failure());
    // Checked straight after the call, before a frame could hide a request that had started and
    // ended. The refusal is still told in a later frame, like other answers.
    EXPECT_EQ(engine::Http::Transport().ActiveCount(), 0u);
    Step();
    ASSERT_TRUE(login.error);
    EXPECT_EQ(login.error->code, static_cast<int>(BackendErrorCode::ConnectionError));
    EXPECT_TRUE(LogContains("The backend address must be https"));
}

TEST_F(HttpBackendClientTest, HttpsChecksTheCertificateAgainstTheCaFile) {
    // Declared first and so destroyed last: the certificate files stay on disk while the server
    // that was given them is running.
    testing_support::TemporaryFolder folder;
    testing_support::TestCertificate certificate(folder.Path());
    RunningBackend secure(testing_support::StoreKind::Sqlite, [&](services::backend::ServerOptions& options) {
        options.tlsCertificateFile = certificate.CertificateFile();
        options.tlsKeyFile = certificate.KeyFile();
    });
    ASSERT_TRUE(secure.BaseUrl().starts_with("https://127.0.0.1:"));

    // The server's certificate is itself handed over as the CA file, which is what lets the check
    // succeed.
    HttpBackendClient& trusting = Client({.baseUrl = secure.BaseUrl(), .caFile = certificate.CertificateFile()});
    Outcome<LoginResult> login;
    trusting.LoginWithCustomId("c", true, login.Success(), login.Failure());
    StepUntil(login);
    EXPECT_TRUE(login.value) << login.error->ToString();

    // The same server without the CA file: the certificate cannot be traced to a known authority,
    // and the failed handshake is told as a ConnectionError.
    HttpBackendClient& doubting = Client({.baseUrl = secure.BaseUrl()});
    Outcome<LoginResult> refused;
    doubting.LoginWithCustomId("c", true, refused.Success(), refused.Failure());
    StepUntil(refused);
    ASSERT_TRUE(refused.error);
    EXPECT_EQ(refused.error->code, static_cast<int>(BackendErrorCode::ConnectionError));
}

}  // namespace
