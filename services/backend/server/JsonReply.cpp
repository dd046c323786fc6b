#include "services/backend/server/JsonReply.h"

namespace services::backend {

int JsonReply::HttpStatusOf(ErrorCode code) {
    switch (code) {
        case ErrorCode::InvalidRequest:
            return 400;
        case ErrorCode::TicketInvalid:
        case ErrorCode::TicketExpired:
            return 401;
        case ErrorCode::NotAllowed:
            return 403;
        case ErrorCode::AccountNotFound:
        case ErrorCode::NotFound:
            return 404;
        case ErrorCode::SaveCodeTaken:
        case ErrorCode::DeviceIdLinkedElsewhere:
        case ErrorCode::CustomIdLinkedElsewhere:
            return 409;
        case ErrorCode::RequestTooLarge:
        case ErrorCode::ValueTooLarge:
            return 413;
        case ErrorCode::RateLimited:
            return 429;
        case ErrorCode::StoreUnavailable:
            return 503;
    }
    return 500;
}

nlohmann::json JsonReply::ErrorBody(const ModelError& error) {
    return {
        {"error",
         {{"code", static_cast<int>(error.code)}, {"name", ErrorCodeName(error.code)}, {"message", error.message}}}};
}

void JsonReply::Send(httplib::Response& response, const nlohmann::json& body, int status) {
    response.status = status;
    response.set_content(body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), "application/json");
}

void JsonReply::Refuse(httplib::Response& response, const ModelError& error) {
    Send(response, ErrorBody(error), HttpStatusOf(error.code));
}

}  // namespace services::backend
