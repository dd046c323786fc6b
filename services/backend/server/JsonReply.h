#pragma once
// Every reply of the backend is JSON, refusals included:
//   {"error": {"code": 1001, "name": "AccountNotFound", "message": "No account has this id"}}
// with the HTTP status that fits the code.

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "services/backend/model/ModelError.h"

namespace services::backend {

class JsonReply {
public:
    JsonReply() = delete;

    static int HttpStatusOf(ErrorCode code);
    static void Send(httplib::Response& response, const nlohmann::json& body, int status = 200);
    static void Refuse(httplib::Response& response, const ModelError& error);
    static nlohmann::json ErrorBody(const ModelError& error);
};

}  // namespace services::backend
