/*
 * Translates between the client's types and the backend's JSON and paths. The body and path
 * builders serve requests; the readers take parsed replies and let a missing required field throw.
 * ReadError instead starts from raw text and gives an error for whatever it finds, as a refusal
 * may carry any body.
 */
#include "platform/backend/BackendWire.h"

#include <cctype>

#include "platform/backend/WireJson.h"

namespace platform::backend {

namespace {

using nlohmann::json;

// An absent field and a null one both mean no value; a value that is not text throws.
std::optional<std::string> OptionalText(const json& object, const char* name) {
    const auto found = object.find(name);
    if (found == object.end() || found->is_null()) return std::nullopt;
    return found->get<std::string>();
}

// Each record needs its value and version, while a missing updatedAt becomes empty text.
UserData ReadRecords(const json& records) {
    UserData data;
    for (const auto& [key, record] : records.items())
        data[key] = {record.at("value").get<std::string>(), record.at("version").get<std::int64_t>(),
                     record.value("updatedAt", std::string())};
    return data;
}

// Keeps path segments plain: anything but letters, digits and "-._~:" is percent-encoded.
std::string EncodedSegment(const std::string& text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    // Bytes are taken as unsigned because isalnum and the hex lookup need non-negative values. A
    // "/" (0x2F) becomes "%2F", so an id cannot split into two path segments.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~' || c == ':') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0x0F];
        }
    }
    return out;
}

}  // namespace

json BackendWire::SignInBody(const char* kind, const std::string& id, const std::string& deviceModel,
                             bool createAccount) {
    return {{"kind", kind}, {"id", id}, {"deviceModel", deviceModel}, {"createAccount", createAccount}};
}

json BackendWire::LinkBody(const char* kind, const std::string& id, bool forceLink) {
    return {{"kind", kind}, {"id", id}, {"forceLink", forceLink}};
}

// The outer braces hold one name and value pair, which makes an object; with a single pair of
// braces the result would be a two-element array.
json BackendWire::UpdateBody(const std::map<std::string, std::string>& data) { return {{"userData", data}}; }

std::string BackendWire::AccountPath(const CombinedInfoRequest& request) {
    return std::string("/v1/account?accountInfo=") + (request.accountInfo ? "true" : "false") +
           "&userData=" + (request.userData ? "true" : "false");
}

std::string BackendWire::DataPath(const std::string& playerId) {
    return "/v1/players/" + EncodedSegment(playerId) + "/data";
}

BackendWire::SignedIn BackendWire::ReadSignIn(const json& reply) {
    return {{reply.at("playerId").get<std::string>(), reply.at("newlyCreated").get<bool>()},
            reply.at("ticket").get<std::string>()};
}

CombinedInfo BackendWire::ReadCombinedInfo(const json& reply) {
    CombinedInfo info;
    // A part that the reply leaves out is not an error: its field in info keeps its default.
    if (const auto account = reply.find("accountInfo"); account != reply.end())
        info.accountInfo = AccountInfo{account->at("playerId").get<std::string>(), OptionalText(*account, "deviceId"),
                                       OptionalText(*account, "customId")};
    if (const auto data = reply.find("userData"); data != reply.end()) info.userData = ReadRecords(*data);
    return info;
}

UserData BackendWire::ReadUserData(const json& reply) { return ReadRecords(reply.at("userData")); }

BackendError BackendWire::ReadError(long status, const std::string& body) {
    const json parsed = WireJson::ParseOrDiscarded(body);
    // The contains test must precede the lookup, because operator[] on a const json requires the
    // key to exist.
    if (parsed.is_object() && parsed.contains("error") && parsed["error"].is_object()) {
        const json& error = parsed["error"];
        // A code of 0 or one that is not an integer does not count as an error record and ends as
        // InvalidReply. Other numbers are kept as sent, even without an enumerator, with the name
        // taken from the reply.
        if (error.contains("code") && error["code"].is_number_integer() && error["code"].get<int>() != 0)
            return {error["code"].get<int>(), error.value("name", std::string()),
                    error.value("message", std::string())};
    }
    return BackendError::Of(BackendErrorCode::InvalidReply,
                            "The backend answered HTTP " + std::to_string(status) + " without an error record");
}

}  // namespace platform::backend
