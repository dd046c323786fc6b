#pragma once
// The calls anyone may make, each limited per caller:
//   POST /forms/save-code  form fields "code" (8 hexadecimal characters) and "save" (the save
//                          file as hexadecimal text); a taken code is refused with 409
//   GET  /forms/save-code?code=XXXXXXXX
//                          text/plain: "CODE#hex;" for the code, or nothing when no save has
//                          it; never any other player's save
//   POST /forms/feedback   form fields "deviceId", "rating" ("1" to "5" or "N/A"), "comment"
//   GET  /api/ip/          world time and what is known of the caller's address

#include <string>

#include "services/backend/model/AccountModel.h"
#include "services/backend/server/RateLimiter.h"
#include "services/backend/server/RouteTable.h"

namespace services::backend {

class PublicRoutes {
public:
    static constexpr const char* CodeField = "code";
    static constexpr const char* SaveField = "save";
    static constexpr const char* DeviceIdField = "deviceId";
    static constexpr const char* RatingField = "rating";
    static constexpr const char* CommentField = "comment";

    PublicRoutes(AccountModel& model, RateLimiter& limiter, std::string forwardedForHeader)
        : model(model), limiter(limiter), forwardedForHeader(std::move(forwardedForHeader)) {}

    void Register(RouteTable& routes);

private:
    // False, with the refusal written, when the caller has used up their calls.
    bool Admitted(const httplib::Request& request, httplib::Response& response);
    void SubmitSaveCode(const httplib::Request& request, httplib::Response& response);
    void GetSaveCode(const httplib::Request& request, httplib::Response& response);
    void SubmitFeedback(const httplib::Request& request, httplib::Response& response);
    void WorldTime(const httplib::Request& request, httplib::Response& response);

    AccountModel& model;
    RateLimiter& limiter;
    std::string forwardedForHeader;
};

}  // namespace services::backend
