// The backend over HTTP: the calls the game makes, and every kind of bad request refused with
// a clear JSON error that changes nothing.

#include <gtest/gtest.h>

#include "services/backend/model/ErrorCode.h"
#include "support/JsonText.h"
#include "support/services/backend/RunningBackend.h"

namespace {

using nlohmann::json;
using services::backend::ErrorCode;
using testing_support::RunningBackend;

// Reply::ErrorCode() is compared with plain numbers, so the enum is turned into its wire value
// here.
int Code(ErrorCode code) { return static_cast<int>(code); }

// Building the body through the JSON library escapes the id, so ids with quotes arrive as valid
// JSON and are refused for their content, not for broken syntax.
std::string SignInBody(const std::string& id, bool create) {
    return testing_support::JsonText(
        json{{"kind", "device"}, {"id", id}, {"deviceModel", "Desktop"}, {"createAccount", create}});
}

// Follows one account through sign-in, link, write, read and a second sign-in. Each step uses the
// ticket or player id that the first reply gave.
TEST(BackendServerTest, AccountCallsRoundTrip) {
    RunningBackend backend;
    const auto created = backend.Post("/v1/sign-in", SignInBody("device-1", true));
    ASSERT_EQ(created.status, 200) << created.body;
    const json signedIn = created.Json();
    EXPECT_TRUE(signedIn["newlyCreated"].get<bool>());
    // The backend's clock stands at 2023-11-14T22:13:20 until a test advances it, so a ticket that
    // lasts one day expires at exactly this time.
    EXPECT_EQ(signedIn["ticketExpiresAt"], "2023-11-15T22:13:20+00:00");
    const std::string ticket = signedIn["ticket"], player = signedIn["playerId"];

    // Gives the same account a second way in, which the last sign-in of this test relies on.
    EXPECT_EQ(backend.Post("/v1/link", R"({"kind":"custom","id":"custom-1"})", ticket).status, 200);
    // The value is the two-character text {} and not a nested object: user data values are
    // strings, and the server does not look inside this one.
    const auto write = backend.Post("/v1/players/" + player + "/data", R"({"userData":{"SaveState":"{}"}})", ticket);
    // The first write of a key gives it version 1.
    EXPECT_EQ(write.Json()["versions"]["SaveState"], 1) << write.body;

    const json account = backend.Get("/v1/account?accountInfo=true&userData=true", ticket).Json();
    // Compares the whole object, so an extra or missing member fails as well as a wrong value.
    EXPECT_EQ(account["accountInfo"], (json{{"playerId", player}, {"deviceId", "device-1"}, {"customId", "custom-1"}}));
    EXPECT_EQ(account["userData"]["SaveState"]["value"], "{}");
    EXPECT_EQ(account["userData"]["SaveState"]["version"], 1);
    // Parts of the account that the query does not ask for are left out of the reply altogether.
    EXPECT_FALSE(backend.Get("/v1/account?accountInfo=true", ticket).Json().contains("userData"));
    EXPECT_EQ(backend.Get("/v1/players/" + player + "/data", ticket).Json()["userData"], account["userData"]);

    // createAccount is left out, so this can succeed only by finding the account through the
    // linked custom id.
    const auto again = backend.Post("/v1/sign-in", R"({"kind":"custom","id":"custom-1"})");
    EXPECT_EQ(again.Json()["playerId"], player);
    EXPECT_FALSE(again.Json()["newlyCreated"].get<bool>());
}

// An id that belongs to another account is refused with a code of its own for each kind, 1012 for
// a device and 1118 for a custom id, unless the caller forces the link.
TEST(BackendServerTest, LinkConflictsAnswerTheGamesCodes) {
    RunningBackend backend;
    const auto [ticketA, playerA] = backend.SignInNew("device-a");
    const auto [ticketB, playerB] = backend.SignInNew("device-b");
    // Player B must own custom-b before A asks for it, or the later link would succeed rather than
    // conflict.
    ASSERT_EQ(backend.Post("/v1/link", R"({"kind":"custom","id":"custom-b"})", ticketB).status, 200);

    const auto device = backend.Post("/v1/link", R"({"kind":"device","id":"device-b"})", ticketA);
    EXPECT_EQ(device.status, 409);
    EXPECT_EQ(device.ErrorCode(), 1012);
    EXPECT_EQ(device.Json()["error"]["name"], "DeviceIdLinkedElsewhere");
    EXPECT_EQ(backend.Post("/v1/link", R"({"kind":"custom","id":"custom-b"})", ticketA).ErrorCode(), 1118);

    // Forcing the link moves device-b from B to A. It also takes the place of A's earlier device
    // id, so device-a then leads to no account and signs in with 1001.
    EXPECT_EQ(backend.Post("/v1/link", R"({"kind":"device","id":"device-b","forceLink":true})", ticketA).status, 200);
    EXPECT_EQ(backend.Post("/v1/sign-in", SignInBody("device-b", false)).Json()["playerId"], playerA);
    EXPECT_EQ(backend.Post("/v1/sign-in", SignInBody("device-a", false)).ErrorCode(), 1001);
}

// What a bad request is, who sends it, and the code it must get.
struct BadRequest {
    // Shown in the failure trace, since every case runs through the same checks.
    const char* name;
    // Only "GET" is told apart; any other text is sent as a POST.
    const char* method;
    // A path under /forms/ also makes the loop send the body as a form instead of JSON.
    std::string path;
    // Ignored for GET cases, which leave it empty.
    std::string body;
    // Names whose ticket goes with the request. The tickets exist only once the test has signed
    // its players in, so the table holds this choice and the loop turns it into text.
    enum class Sender { Nobody, Victim, Stranger, Garbage, Expired } ticket;
    int status;
    ErrorCode code;
};

// Sets up one victim with known data, sends every bad request to the same running backend, then
// checks that the data, the save code, the account and the log are as they should be. The cases
// share state, so a request that wrongly succeeds also shows up in the checks after the loop.
TEST(BackendServerTest, BadRequestsGetAClearErrorAndChangeNothing) {
    RunningBackend backend;
    const auto [expired, expiredPlayer] = backend.SignInNew("device-old");
    // A full day passes after the first sign-in, which expires that ticket. The victim and the
    // stranger sign in after this step, so theirs stay valid for the whole test.
    backend.Advance(services::backend::ModelSettings::DayMs);
    const auto [victimTicket, victim] = backend.SignInNew("device-victim");
    const auto [strangerTicket, stranger] = backend.SignInNew("device-stranger");
    const std::string victimData = "/v1/players/" + victim + "/data";
    // The baseline for the checks after the loop: one key, the value "mine", version 1.
    ASSERT_EQ(backend.Post(victimData, R"({"userData":{"SaveState":"mine"}})", victimTicket).status, 200);
    // Takes the code that the "taken save code" case asks for again in lower case.
    ASSERT_EQ(backend.PostForm("/forms/save-code", {{"code", "ABCD1234"}, {"save", "0a0b"}}).status, 200);
    using S = BadRequest::Sender;
    // Two mebibytes of spaces, refused for size with 413 rather than as bad JSON with 400.
    const std::string huge(2 * 1024 * 1024, ' ');
    // A value of 600 KiB is too large, yet its body stays under the limit for a whole request, so
    // the answer is ValueTooLarge and not RequestTooLarge.
    const std::string bigValue =
        testing_support::JsonText(json{{"userData", {{"SaveState", std::string(600 * 1024, 'x')}}}});
    // Forty nested arrays, forty-one levels with the object around them. The text is well-formed
    // JSON, so only its depth can get it refused.
    const std::string deep = std::string(40, '[') + std::string(40, ']');

    // The cases run from malformed bodies, through sizes, tickets and ownership, to the public
    // forms. Percent escapes in a path are decoded before the check: %25 reaches the save code
    // getter as a single percent sign, the SQL wildcard, and must be refused rather than matched.
    // A stranger's valid ticket gets 403, while a missing, unknown or expired one gets 401.
    const BadRequest cases[] = {
        {"garbage JSON", "POST", "/v1/sign-in", "{\"kind\": \"device\",", S::Nobody, 400, ErrorCode::InvalidRequest},
        {"not an object", "POST", "/v1/sign-in", "[1, 2]", S::Nobody, 400, ErrorCode::InvalidRequest},
        {"too deep", "POST", "/v1/sign-in", "{\"a\":" + deep + "}", S::Nobody, 400, ErrorCode::InvalidRequest},
        {"wrong kind", "POST", "/v1/sign-in", R"({"kind":"email","id":"x","createAccount":true})", S::Nobody, 400,
         ErrorCode::InvalidRequest},
        {"id not text", "POST", "/v1/sign-in", R"({"kind":"device","id":7,"createAccount":true})", S::Nobody, 400,
         ErrorCode::InvalidRequest},
        {"SQL-looking id", "POST", "/v1/sign-in", SignInBody("x' OR '1'='1", true), S::Nobody, 400,
         ErrorCode::InvalidRequest},
        {"SQL-looking drop", "POST", "/v1/sign-in", SignInBody("'; DROP TABLE accounts; --", true), S::Nobody, 400,
         ErrorCode::InvalidRequest},
        {"huge body", "POST", "/v1/sign-in", huge, S::Nobody, 413, ErrorCode::RequestTooLarge},
        {"huge value", "POST", victimData, bigValue, S::Victim, 413, ErrorCode::ValueTooLarge},
        {"no ticket", "POST", victimData, R"({"userData":{"SaveState":"x"}})", S::Nobody, 401,
         ErrorCode::TicketInvalid},
        {"wrong ticket", "POST", victimData, R"({"userData":{"SaveState":"x"}})", S::Garbage, 401,
         ErrorCode::TicketInvalid},
        {"expired ticket", "POST", victimData, R"({"userData":{"SaveState":"x"}})", S::Expired, 401,
         ErrorCode::TicketExpired},
        {"another player's write", "POST", victimData, R"({"userData":{"SaveState":"x"}})", S::Stranger, 403,
         ErrorCode::NotAllowed},
        {"another player's read", "GET", victimData, "", S::Stranger, 403, ErrorCode::NotAllowed},
        {"SQL-looking player", "GET", "/v1/players/x'%20OR%20'1'='1/data", "", S::Stranger, 400,
         ErrorCode::InvalidRequest},
        {"value not text", "POST", victimData, R"({"userData":{"SaveState":5}})", S::Victim, 400,
         ErrorCode::InvalidRequest},
        {"SQL-looking key", "POST", victimData, R"({"userData":{"k'; DELETE FROM user_data; --":"x"}})", S::Victim, 400,
         ErrorCode::InvalidRequest},
        {"link SQL-looking id", "POST", "/v1/link", R"({"kind":"custom","id":"a' --"})", S::Victim, 400,
         ErrorCode::InvalidRequest},
        {"unknown call", "GET", "/v1/everything", "", S::Victim, 404, ErrorCode::NotFound},
        {"getter without a code", "GET", "/forms/save-code", "", S::Nobody, 400, ErrorCode::InvalidRequest},
        {"getter with a pattern", "GET", "/forms/save-code?code=%25", "", S::Nobody, 400, ErrorCode::InvalidRequest},
        {"taken save code", "POST", "/forms/save-code", "code=abcd1234&save=ffff", S::Nobody, 409,
         ErrorCode::SaveCodeTaken},
        {"feedback without rating", "POST", "/forms/feedback", "deviceId=d1&comment=hi", S::Nobody, 400,
         ErrorCode::InvalidRequest},
    };
    for (const BadRequest& c : cases) {
        SCOPED_TRACE(c.name);
        // Nobody ends as an empty string, meaning no ticket. Garbage is a 64-character text that
        // was never issued.
        const std::string ticket = c.ticket == S::Victim     ? victimTicket
                                   : c.ticket == S::Stranger ? strangerTicket
                                   : c.ticket == S::Expired  ? expired
                                   : c.ticket == S::Garbage  ? std::string(64, 'F')
                                                             : std::string();
        // The form cases need the form content type so that they are refused for their fields and
        // not for the type of their body.
        const bool form = c.path.starts_with("/forms/");
        const RunningBackend::Reply reply =
            std::string(c.method) == "GET"
                ? backend.Get(c.path, ticket)
                : backend.Post(c.path, c.body, ticket, form ? "application/x-www-form-urlencoded" : "application/json");
        EXPECT_EQ(reply.status, c.status) << reply.body;
        EXPECT_EQ(reply.ErrorCode(), Code(c.code)) << reply.body;
        // A missing message reads as the empty default and fails here too, so each refusal must
        // explain itself.
        EXPECT_FALSE(reply.Json()["error"].value("message", std::string()).empty()) << reply.body;
    }

    const json data = backend.Get(victimData, victimTicket).Json()["userData"];
    // One entry shows that no refused write added a key; version 1 below shows that none rewrote
    // the existing one.
    EXPECT_EQ(data.size(), 1u);
    EXPECT_EQ(data["SaveState"]["value"], "mine");
    EXPECT_EQ(data["SaveState"]["version"], 1);
    EXPECT_EQ(backend.Get("/forms/save-code?code=ABCD1234").body, "ABCD1234#0a0b;");
    EXPECT_EQ(backend.Post("/v1/sign-in", SignInBody("device-victim", false)).Json()["playerId"], victim);
    // Looks in the store directly, because a sign-in with these ids would be refused whether or
    // not an account had been made.
    for (const char* id : {"x' OR '1'='1", "'; DROP TABLE accounts; --"}) {
        std::optional<std::string> owner;
        backend.Store().Read([&](auto& tx) { owner = tx.FindOwner(services::backend::LinkKind::Device, id); });
        EXPECT_FALSE(owner) << id;
    }
    // Joins the log into one text, so that a single search covers every line written during the
    // test.
    const std::string log = [&] {
        std::string all;
        for (const auto& line : backend.LogLines()) all += line + "\n";
        return all;
    }();
    // Neither a ticket nor a device id may appear in the log, even though both were sent many
    // times or looked up above.
    EXPECT_EQ(log.find(victimTicket), std::string::npos);
    EXPECT_EQ(log.find("device-victim"), std::string::npos);
}

}  // namespace
