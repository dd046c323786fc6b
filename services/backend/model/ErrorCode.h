#pragma once
// The error codes the backend answers with. The sign-in codes 1001, 1012 and 1118 are the ones
// the game's sign-in maps to its error kinds; no reply ever carries 0, which the game keeps for
// a request it refused itself.

#include <string_view>

namespace services::backend {

enum class ErrorCode {
    InvalidRequest = 1000,
    AccountNotFound = 1001,
    TicketInvalid = 1002,
    TicketExpired = 1003,
    NotAllowed = 1004,
    RequestTooLarge = 1005,
    ValueTooLarge = 1006,
    RateLimited = 1007,
    SaveCodeTaken = 1008,
    NotFound = 1009,
    StoreUnavailable = 1010,
    DeviceIdLinkedElsewhere = 1012,
    CustomIdLinkedElsewhere = 1118,
};

// "AccountNotFound" and so on: the name a reply carries beside the number.
std::string_view ErrorCodeName(ErrorCode code);

}  // namespace services::backend
