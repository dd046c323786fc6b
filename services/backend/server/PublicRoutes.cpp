#include "services/backend/server/PublicRoutes.h"

#include "services/backend/model/IdentifierRules.h"
#include "services/backend/server/CallerAddress.h"
#include "services/backend/server/JsonReply.h"
#include "services/backend/server/WorldTimeReply.h"

namespace services::backend {

namespace {

// The form field, or a refusal when the request does not carry it.
std::optional<std::string> Field(const httplib::Request& request, httplib::Response& response, const char* name) {
    if (request.has_param(name)) return request.get_param_value(name);
    JsonReply::Refuse(response, {ErrorCode::InvalidRequest, std::string("The form field \"") + name + "\" is missing"});
    return std::nullopt;
}

}  // namespace

void PublicRoutes::Register(RouteTable& routes) {
    routes.Post("/forms/save-code", [this](const auto& request, auto& response) { SubmitSaveCode(request, response); });
    routes.Get("/forms/save-code", [this](const auto& request, auto& response) { GetSaveCode(request, response); });
    routes.Post("/forms/feedback", [this](const auto& request, auto& response) { SubmitFeedback(request, response); });
    routes.Get("/api/ip/", [this](const auto& request, auto& response) { WorldTime(request, response); });
}

bool PublicRoutes::Admitted(const httplib::Request& request, httplib::Response& response) {
    if (limiter.Allow(CallerAddress::Of(request, forwardedForHeader))) return true;
    response.set_header("Retry-After", "60");
    JsonReply::Refuse(response, {ErrorCode::RateLimited, "Too many calls from this address; try again later"});
    return false;
}

void PublicRoutes::SubmitSaveCode(const httplib::Request& request, httplib::Response& response) {
    if (!Admitted(request, response)) return;
    const std::optional<std::string> code = Field(request, response, CodeField);
    if (!code) return;
    const std::optional<std::string> save = Field(request, response, SaveField);
    if (!save) return;
    const ModelResult<Done> stored = model.SubmitSaveCode(*code, *save);
    if (!stored) return JsonReply::Refuse(response, stored.Error());
    JsonReply::Send(response, {{"code", IdentifierRules::UpperCase(*code)}});
}

void PublicRoutes::GetSaveCode(const httplib::Request& request, httplib::Response& response) {
    if (!Admitted(request, response)) return;
    const std::optional<std::string> code = Field(request, response, CodeField);
    if (!code) return;
    const ModelResult<std::optional<std::string>> save = model.FindSaveCode(*code);
    if (!save) return JsonReply::Refuse(response, save.Error());
    const std::string record = save.Value() ? IdentifierRules::UpperCase(*code) + "#" + *save.Value() + ";" : "";
    response.set_content(record, "text/plain");
}

void PublicRoutes::SubmitFeedback(const httplib::Request& request, httplib::Response& response) {
    if (!Admitted(request, response)) return;
    FeedbackEntry feedback;
    for (auto [name, target] : {std::pair{DeviceIdField, &feedback.deviceId}, std::pair{RatingField, &feedback.rating},
                                std::pair{CommentField, &feedback.comment}}) {
        std::optional<std::string> value = Field(request, response, name);
        if (!value) return;
        *target = std::move(*value);
    }
    const ModelResult<Done> stored = model.SubmitFeedback(std::move(feedback));
    if (!stored) return JsonReply::Refuse(response, stored.Error());
    JsonReply::Send(response, {{"received", true}});
}

void PublicRoutes::WorldTime(const httplib::Request& request, httplib::Response& response) {
    if (!Admitted(request, response)) return;
    JsonReply::Send(response,
                    WorldTimeReply::Build(model.Settings().nowMs(), CallerAddress::Of(request, forwardedForHeader)));
}

}  // namespace services::backend
