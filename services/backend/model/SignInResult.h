/*
 * What a successful sign-in yields; the sign-in route copies it into its reply.
 */
#pragma once

#include <cstdint>
#include <string>

namespace services::backend {

struct SignInResult {
    std::string playerId;
    bool newlyCreated = false;
    std::string ticket;  // never logged
    std::int64_t ticketExpiresAtMs = 0;
};

}  // namespace services::backend
