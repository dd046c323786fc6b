/*
 * Connects the account paths to AccountModel. A handler first finds the ticket's player (sign-in
 * excepted), then reads its input, calls the model and sends the answer as JSON. A helper that
 * fails has already written the refusal, so the handler must return at once without touching the
 * response again. The handlers share only the reference to the model and keep nothing between
 * requests.
 */
#include "services/backend/server/AccountRoutes.h"

#include "services/backend/server/IsoTime.h"
#include "services/backend/server/JsonBody.h"
#include "services/backend/server/JsonReply.h"

namespace services::backend {

namespace {

using nlohmann::json;

constexpr std::string_view BearerPrefix = "Bearer ";

ModelError Invalid(std::string message) { return {ErrorCode::InvalidRequest, std::move(message)}; }

// The request's JSON object, or a refusal written to the response.
std::optional<json> BodyOf(const httplib::Request& request, httplib::Response& response) {
    // The parse gives either the object or the text of what was wrong, which becomes an
    // InvalidRequest refusal.
    auto parsed = JsonBody::ParseObject(request.body);
    if (auto* object = std::get_if<json>(&parsed)) return std::move(*object);
    JsonReply::Refuse(response, Invalid(std::get<std::string>(parsed)));
    return std::nullopt;
}

// Reads typed members, keeping the first problem.
class Members {
public:
    // Only a reference is kept, so the JSON object must outlive this reader.
    explicit Members(const json& object) : object(object) {}

    // A null member counts as absent. An absent optional member reads as empty text, but one of
    // the wrong type is a problem even when optional. After a problem the returned text is only a
    // filler, so callers check Error() before using it.
    std::string Text(const char* name, bool required) {
        const auto found = object.find(name);
        if (found == object.end() || found->is_null()) {
            if (required) Problem(std::string("\"") + name + "\" is missing");
            return {};
        }
        if (!found->is_string()) Problem(std::string("\"") + name + "\" must be a string");
        // The type is tested again because get would throw on anything but a string.
        return found->is_string() ? found->get<std::string>() : std::string();
    }
    bool Flag(const char* name) {
        const auto found = object.find(name);
        if (found == object.end() || found->is_null()) return false;
        if (!found->is_boolean()) Problem(std::string("\"") + name + "\" must be true or false");
        return found->is_boolean() && found->get<bool>();
    }
    LinkKind Kind() {
        const std::string name = Text("kind", true);
        const std::optional<LinkKind> kind = ParseLinkKind(name);
        // A missing or non-string kind has already been reported by Text, and its empty result
        // fails to parse as well; the earlier, more exact message stays.
        if (!kind && !problem) Problem("\"kind\" must be \"device\" or \"custom\"");
        // Device merely fills the gap after a problem.
        return kind.value_or(LinkKind::Device);
    }
    const std::optional<ModelError>& Error() const { return problem; }

private:
    void Problem(std::string message) {
        // Later problems are dropped, so the caller hears of the first one in reading order.
        if (!problem) problem = Invalid(std::move(message));
    }

    const json& object;
    std::optional<ModelError> problem;
};

json UserDataJson(const std::vector<UserDataEntry>& entries) {
    // Starting from an object makes a player without data come out as {} and not as null.
    json data = json::object();
    for (const UserDataEntry& entry : entries)
        data[entry.key] = {
            {"value", entry.value}, {"version", entry.version}, {"updatedAt", IsoTime::FromUnixMs(entry.updatedAtMs)}};
    return data;
}

// An id the account lacks is sent as null, so the member itself is present in the reply either
// way.
json OptionalText(const std::optional<std::string>& text) { return text ? json(*text) : json(nullptr); }

json AccountInfoJson(const AccountInfo& info) {
    return {{"playerId", info.playerId},
            {"deviceId", OptionalText(info.deviceId)},
            {"customId", OptionalText(info.customId)}};
}

bool QueryFlag(const httplib::Request& request, const char* name) {
    // A parameter that is absent reads as empty text and therefore as false, as does "TRUE" or
    // "yes".
    const std::string value = request.get_param_value(name);
    return value == "true" || value == "1";
}

template <class T>
bool Refused(const ModelResult<T>& result, httplib::Response& response) {
    // True from this function means the response is finished and the handler must stop.
    if (result) return false;
    JsonReply::Refuse(response, result.Error());
    return true;
}

}  // namespace

void AccountRoutes::Register(RouteTable& routes) {
    // The handlers capture this, so the AccountRoutes object has to live as long as the table can
    // call them.
    routes.Post("/v1/sign-in", [this](const auto& request, auto& response) { SignIn(request, response); });
    routes.Post("/v1/link", [this](const auto& request, auto& response) { Link(request, response); });
    routes.Get("/v1/account", [this](const auto& request, auto& response) { Account(request, response); });
    // The group becomes matches[1] in the handler. It takes any run without a slash, even an empty
    // one, so the id is not checked by the pattern.
    routes.Get("/v1/players/([^/]*)/data",
               [this](const auto& request, auto& response) { ReadData(request, response); });
    routes.Post("/v1/players/([^/]*)/data",
                [this](const auto& request, auto& response) { WriteData(request, response); });
}

std::optional<std::string> AccountRoutes::Authenticated(const httplib::Request& request, httplib::Response& response) {
    const std::string header = request.get_header_value("Authorization");
    // The comparison is exact, including case and the single space: "bearer abc" is refused as
    // carrying no ticket.
    if (!header.starts_with(BearerPrefix)) {
        JsonReply::Refuse(response, {ErrorCode::TicketInvalid, "The call carries no session ticket; sign in first"});
        return std::nullopt;
    }
    ModelResult<std::string> player = model.Authenticate(std::string_view(header).substr(BearerPrefix.size()));
    if (Refused(player, response)) return std::nullopt;
    // Moving the result selects the overload of Value that gives up its content, so the text is
    // moved out instead of copied.
    return std::move(player).Value();
}

void AccountRoutes::SignIn(const httplib::Request& request, httplib::Response& response) {
    const std::optional<json> body = BodyOf(request, response);
    if (!body) return;
    Members members(*body);
    // Braces evaluate their members from left to right, which fixes the order problems are found
    // in: an empty object is refused for its missing "kind", not for "id".
    SignInRequest signIn{members.Kind(), members.Text("id", true), members.Text("deviceModel", false),
                         members.Flag("createAccount")};
    // Has to come before the model call, since a faulty member has been replaced by a default.
    if (members.Error()) return JsonReply::Refuse(response, *members.Error());
    const ModelResult<SignInResult> result = model.SignIn(signIn);
    if (Refused(result, response)) return;
    const SignInResult& signedIn = result.Value();
    JsonReply::Send(response, {{"playerId", signedIn.playerId},
                               {"newlyCreated", signedIn.newlyCreated},
                               {"ticket", signedIn.ticket},
                               {"ticketExpiresAt", IsoTime::FromUnixMs(signedIn.ticketExpiresAtMs)}});
}

void AccountRoutes::Link(const httplib::Request& request, httplib::Response& response) {
    // The ticket is settled before the body is parsed, so a call without one gets TicketInvalid
    // even if its JSON is malformed.
    const std::optional<std::string> player = Authenticated(request, response);
    if (!player) return;
    const std::optional<json> body = BodyOf(request, response);
    if (!body) return;
    Members members(*body);
    LinkRequest link{members.Kind(), members.Text("id", true), members.Flag("forceLink")};
    if (members.Error()) return JsonReply::Refuse(response, *members.Error());
    if (Refused(model.Link(*player, link), response)) return;
    JsonReply::Send(response, {{"playerId", *player}});
}

void AccountRoutes::Account(const httplib::Request& request, httplib::Response& response) {
    const std::optional<std::string> player = Authenticated(request, response);
    if (!player) return;
    const ModelResult<CombinedInfo> info =
        model.GetCombinedInfo(*player, QueryFlag(request, "accountInfo"), QueryFlag(request, "userData"));
    if (Refused(info, response)) return;
    json reply = json::object();
    // Each part appears only if the model filled it in; with neither, the reply is {}.
    if (info.Value().accountInfo) reply["accountInfo"] = AccountInfoJson(*info.Value().accountInfo);
    if (info.Value().userData) reply["userData"] = UserDataJson(*info.Value().userData);
    JsonReply::Send(response, reply);
}

void AccountRoutes::ReadData(const httplib::Request& request, httplib::Response& response) {
    const std::optional<std::string> player = Authenticated(request, response);
    if (!player) return;
    // Both the ticket's player and the id from the path go to the model; this route doesn't
    // compare them itself.
    const ModelResult<std::vector<UserDataEntry>> data = model.GetUserData(*player, request.matches[1]);
    if (Refused(data, response)) return;
    JsonReply::Send(response, {{"userData", UserDataJson(data.Value())}});
}

void AccountRoutes::WriteData(const httplib::Request& request, httplib::Response& response) {
    const std::optional<std::string> player = Authenticated(request, response);
    if (!player) return;
    const std::optional<json> body = BodyOf(request, response);
    if (!body) return;
    const auto data = body->find("userData");
    // An empty object passes this test and reaches the model as an update without values.
    if (data == body->end() || !data->is_object())
        return JsonReply::Refuse(response, Invalid("\"userData\" must be an object of keys and string values"));
    std::vector<std::pair<std::string, std::string>> values;
    // Every value is checked before the model is called, so a single number or null among them
    // refuses the whole update and nothing is written.
    for (const auto& [key, value] : data->items()) {
        if (!value.is_string())
            return JsonReply::Refuse(response, Invalid("Every value of \"userData\" must be a string"));
        values.emplace_back(key, value.get<std::string>());
    }
    const auto versions = model.UpdateUserData(*player, request.matches[1], values);
    if (Refused(versions, response)) return;
    JsonReply::Send(response, {{"versions", versions.Value()}});
}

}  // namespace services::backend
