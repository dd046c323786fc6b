#pragma once
// The account calls, JSON in and out:
//   POST /v1/sign-in              {"kind": "device"|"custom", "id", "deviceModel", "createAccount"}
//                                 -> {"playerId", "newlyCreated", "ticket", "ticketExpiresAt"}
//   POST /v1/link                 {"kind", "id", "forceLink"} -> {"playerId"}
//   GET  /v1/account?accountInfo=true&userData=true
//                                 -> {"accountInfo": {"playerId", "deviceId", "customId"},
//                                     "userData": {key: {"value", "version", "updatedAt"}}}
//   GET  /v1/players/{id}/data    -> {"userData": {...}}
//   POST /v1/players/{id}/data    {"userData": {key: "value"}} -> {"versions": {key: n}}
// Every call but sign-in carries "Authorization: Bearer <ticket>".

#include <optional>
#include <string>

#include "services/backend/model/AccountModel.h"
#include "services/backend/server/RouteTable.h"

namespace services::backend {

class AccountRoutes {
public:
    explicit AccountRoutes(AccountModel& model) : model(model) {}

    void Register(RouteTable& routes);

private:
    void SignIn(const httplib::Request& request, httplib::Response& response);
    void Link(const httplib::Request& request, httplib::Response& response);
    void Account(const httplib::Request& request, httplib::Response& response);
    void ReadData(const httplib::Request& request, httplib::Response& response);
    void WriteData(const httplib::Request& request, httplib::Response& response);
    // The ticket's player; none when a refusal was written instead.
    std::optional<std::string> Authenticated(const httplib::Request& request, httplib::Response& response);

    AccountModel& model;
};

}  // namespace services::backend
